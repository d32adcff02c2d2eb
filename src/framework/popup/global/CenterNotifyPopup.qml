import QtQuick
import Gostop
import Theme

CenterNotifyPopup {
    bgColor: Theme.lightDim
    text_1: first
    text_2: second

    Panel {
        anchors.centerIn: parent
        width: Theme.dialogWidth
        height: lines.height + 140
        look: "night"

        Column {
            id: lines
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap / 2

            BodyText {
                id: first
                width: parent.width
                visible: false
                tags: true
                color: Theme.goldLight
                font.pixelSize: Theme.largeSize
            }
            BodyText { id: second; width: parent.width; visible: false; tags: true; color: Theme.cream }
        }
        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            source: Theme.sprite("blossom")
        }
    }
}
