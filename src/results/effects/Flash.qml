// A light that swells until it covers what lies under it, and fades from what has been put there meanwhile.
import QtQuick
import Gostop
import Theme

ResultEffect {
    id: flash

    visible: false
    animator: halves

    Item {
        id: light
        anchors.fill: parent
        opacity: 0

        Picture { anchors.fill: parent; source: "Effect/Sprites/glow"; color: Theme.gold; scale: 1.3 }
        Picture { anchors.fill: parent; source: "Effect/Sprites/glow" }
    }
    Firework { anchors.centerIn: parent; reach: flash.width / 2; sparkSize: 44; delay: 650 }
    Animator {
        id: halves

        AnimatorState {
            name: "run"

            ParallelAnimation {
                NumberAnimation { target: light; property: "opacity"; from: 0; to: 1; duration: 300 }
                NumberAnimation { target: light; property: "scale"; from: 0.2; to: 1; duration: 700; easing.type: Easing.OutCubic }
            }
        }
        AnimatorState {
            name: "hide"

            NumberAnimation { target: light; property: "opacity"; to: 0; duration: 900 }
        }
    }
}
