// A bbuck is taken, and turns to gold. One's own comes with a crown.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    id: effect

    required property string word
    property bool crowned: false

    duration: 1150
    reach: 320

    EffectHalo { ink: effect.crowned ? Theme.vivid.violet : Theme.vivid.gold; size: 760 }
    EffectBurst {
        y: -80
        name: effect.crowned ? "star" : "coin"
        colors: effect.crowned ? [Theme.vivid.gold, Theme.vivid.pink] : ["white"]
        count: 18
        size: 80
        delay: 200
        life: 900
        spread: 190
        distance: 520
        fall: 380
    }
    EffectEntrance {
        y: -110
        fromScale: 1
        duration: 0
        stay: 200

        EffectTremor { EffectProp { name: "dung"; size: 240 } }
    }
    EffectWave { anchors.verticalCenterOffset: -110; delay: 200; color: Theme.vivid.gold }
    EffectEntrance { y: -110; delay: 200; fromScale: 0.6; fromAngle: -30; EffectProp { name: "dung_gold"; size: 290 } }
    EffectEntrance {
        x: 20; y: -265; rotation: 14; visible: effect.crowned
        from: Qt.point(0, -300); fromScale: 1; delay: 260; duration: 450; curve: Easing.OutBounce

        EffectProp { name: "crown"; size: 170 }
    }
    EffectWord {
        y: 100
        text: effect.word
        size: effect.crowned ? 200 : 165
        ink: effect.crowned ? Theme.vivid.violet : Theme.vivid.gold
        delay: 220
    }
}
