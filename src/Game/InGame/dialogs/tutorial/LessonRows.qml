// A picture made of rows, each with a few cards, a name and what they mean: [cards, name, ink, text, sprite].
import QtQuick
import Gostop
import Theme

Column {
    id: list

    required property var rows

    anchors { fill: parent; margins: 20 }

    Repeater {
        model: list.rows

        Item {
            width: list.width
            height: list.height / list.rows.length

            Rectangle { visible: index > 0; width: parent.width; height: 2; color: Theme.greenLight }
            LessonCards {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                cards: modelData[0]
                step: Math.min(108, 216 / (cards.length - 1))
            }
            Column {
                x: 356
                anchors.verticalCenter: parent.verticalCenter

                Row {
                    spacing: 8

                    DisplayText {
                        text: modelData[1]
                        size: 56
                        bottomColor: Theme.vivid[modelData[2]]
                        outlineColor: Theme.night
                    }
                    Picture { width: 72; height: 72; source: modelData[4] ? "Effect/Sprites/" + modelData[4] : "" }
                }
                BodyText {
                    x: 6
                    text: modelData[3]
                    color: Theme.cream
                    font.pixelSize: Theme.smallSize
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
