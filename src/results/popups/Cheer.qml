// A prize in a burst of light, under a word of cheer and above a line about it.
import QtQuick
import Gostop
import Theme
import "../effects"

Item {
    id: cheer

    default property alias prize: stage.data
    property alias word: lettering.source
    property alias caption: captionText.text
    property alias light: sunburst.color
    property alias spark: sparks.source

    anchors.centerIn: parent
    width: 460
    height: width

    data: [
        Sunburst { id: sunburst; anchors.centerIn: parent },
        Firework { id: sparks; anchors.centerIn: parent; color: "white"; reach: 620; count: 22; sparkSize: 90; delay: 250 },
        Item {
            id: stage
            anchors.fill: parent

            NumberAnimation on scale { running: cheer.visible; from: 0; to: 1; duration: 800; easing.type: Easing.OutElastic; easing.period: 0.5 }
        },
        Picture {
            id: lettering
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }

            NumberAnimation on scale { running: cheer.visible; from: 2.5; to: 1; duration: 500; easing.type: Easing.OutBounce }
        },
        DisplayText {
            id: captionText
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 40 }
            size: 64
            look: "white"
        }
    ]
}
