// Bbuck: three cards stay behind, and the players say that someone has made a mess.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    duration: 1100
    reach: 290

    EffectEntrance { delay: 200; EffectProp { name: "impact"; size: 560; color: Theme.vivid.violet } }
    EffectWave { delay: 200; color: Theme.vivid.violet }
    EffectBurst { name: "puff"; colors: [Theme.vivid.brown]; size: 80; delay: 200; spread: 240; fall: 260 }
    EffectEntrance {
        y: -15; from: Qt.point(0, -700); fromScale: 1; duration: 200; curve: Easing.InQuad

        EffectProp {
            name: "dung"
            size: 280
            anchors.verticalCenterOffset: -130
            transform: Scale { id: squash; origin { x: 140; y: 270 } xScale: 2 - yScale }
        }
    }
    SequentialAnimation {
        running: true

        PauseAnimation { duration: 200 }
        NumberAnimation {
            target: squash
            property: "yScale"
            from: 0.5
            to: 1
            duration: 700
            easing.type: Easing.OutElastic
        }
    }
    EffectTremor {
        delay: 300

        EffectWord { y: 120; rotation: -6; text: "뻑!"; size: 220; ink: Theme.vivid.orange; delay: 200 }
    }
}
