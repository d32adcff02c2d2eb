// The floor is swept: a broom crosses the table and leaves the word behind it.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    duration: 1300

    EffectEntrance {
        from: Qt.point(-1100, 0); fromScale: 1; duration: 380; curve: Easing.OutCubic
        rotation: -5

        EffectProp { name: "brush"; width: 1060; height: 340; color: Qt.darker(Theme.vivid.blue, 1.6) }
    }
    Repeater {
        model: ["싹", "쓸", "이"]

        Item {
            x: (index - 1) * 240
            y: (1 - index) * 20

            EffectBurst {
                y: 170
                name: "puff"
                colors: [Theme.paperDark, Theme.paper]
                opacity: 0.6
                size: 150
                count: 5
                delay: 150 + index * 130
                direction: -130
                spread: 110
                distance: 260
                spin: 60
            }
            EffectWord {
                text: modelData
                size: 230
                ink: Theme.vivid.sky
                delay: 170 + index * 130
                fromScale: 0.2
                fromAngle: -50
            }
        }
    }
    EffectBurst {
        colors: ["white", Theme.vivid.gold]
        size: 100
        delay: 480
        stagger: 300
        life: 500
        span: 700
        distance: 280
    }
    EffectProp {
        name: "broom"
        size: 520

        NumberAnimation on anchors.horizontalCenterOffset { from: -640; to: 900; duration: 820 }
        SequentialAnimation on rotation {
            loops: 3

            NumberAnimation { from: 40; to: -10; duration: 150; easing.type: Easing.InOutSine }
            NumberAnimation { to: 40; duration: 130; easing.type: Easing.InOutSine }
        }
    }
}
