// The level medal, drawn for whatever height it is given. Each thousand levels past the first add a star to its rim.
import QtQuick
import Gostop
import Theme

Level {
    id: medal

    component Stars: LevelObject {
        id: badge

        property int count

        anchors.fill: parent
        visible: false
        starList: [arc]

        Item {
            id: arc
            anchors.fill: parent

            Repeater {
                model: badge.visible ? badge.count : 0

                Picture {
                    required property int index
                    readonly property real angle: (index - (badge.count - 1) / 2) * Math.min(0.55, 2.6 / badge.count)

                    x: arc.width * (0.5 + 0.42 * Math.sin(angle)) - width / 2
                    y: arc.width * (0.5 + 0.42 * Math.cos(angle)) - width / 2
                    width: arc.width * (badge.count > 5 ? 0.17 : 0.28)
                    height: width
                    source: "Results/star"
                }
            }
        }
    }

    width: height
    height: 100
    level: number
    effectLevelUpTransform: medal
    starList: [
        Stars { parent: medal; count: 1 }, Stars { parent: medal; count: 2 }, Stars { parent: medal; count: 3 },
        Stars { parent: medal; count: 4 }, Stars { parent: medal; count: 5 }, Stars { parent: medal; count: 6 },
        Stars { parent: medal; count: 7 }, Stars { parent: medal; count: 8 }, Stars { parent: medal; count: 9 },
        Stars { parent: medal; count: 10 }
    ]

    Picture { z: -1; anchors.fill: parent; source: "Results/medal_blue" }
    DisplayText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: medal.height * 0.1 }
        text: "Lv"
        size: medal.height * 0.19
        look: "blue"
    }
    DisplayText {
        id: number
        anchors { centerIn: parent; verticalCenterOffset: medal.height * 0.05 }
        width: medal.width * 0.78
        size: medal.height * 0.42
    }
}
