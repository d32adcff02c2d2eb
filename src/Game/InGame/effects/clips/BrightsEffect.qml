// Three, four or five brights: a medal lights up for each. With the rain card among three, it rains.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    id: effect

    required property string word
    required property int count
    property bool rainy: false
    readonly property int climax: 90 * count
    readonly property color ink: rainy ? Theme.vivid.sky : Theme.vivid.gold

    duration: 1100 + climax

    EffectHalo { ink: effect.ink; size: 600 + 130 * effect.count }
    EffectWave { delay: effect.climax; size: 1200; color: effect.ink }
    EffectBurst {
        colors: ["white", effect.ink]
        count: 6 * effect.count
        size: 100
        delay: effect.climax
        stagger: 350
        distance: 620
    }
    EffectBurst {
        y: -420
        name: "drop"
        count: effect.rainy ? 22 : 0
        size: 54
        stagger: 800
        life: 600
        span: 900
        distance: 0
        fall: 700
        spin: 0
    }
    EffectBurst {
        name: "coin"
        count: effect.count === 5 ? 20 : 0
        size: 84
        delay: effect.climax
        stagger: 200
        life: 900
        spread: 170
        distance: 760
        fall: 620
    }
    Repeater {
        model: effect.count

        EffectEntrance {
            readonly property real place: index - (effect.count - 1) / 2

            x: place * 190
            y: -150 + place * place * 20
            delay: index * 90; fromScale: 2.4; fromAngle: -90

            EffectProp { name: "bright"; size: 190 }
        }
    }
    EffectEntrance {
        x: 20; y: -290; rotation: 12; visible: effect.rainy; delay: effect.climax

        EffectProp { name: "umbrella"; size: 260; z: -1 }
    }
    EffectTremor {
        delay: effect.climax + 120

        EffectWord { y: 90; text: effect.word; size: 110 + 32 * effect.count; ink: effect.ink; delay: effect.climax }
    }
}
