import QtQuick
import Gostop
import Theme

ToastPopup {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 1000
    height: 134
    desc: label

    Panel { anchors.fill: parent; look: "night" }
    Picture {
        x: 34
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        source: Theme.sprite("blossom")
    }
    BodyText {
        id: label
        anchors { fill: parent; leftMargin: 104; rightMargin: 60 }
        tags: true
        color: Theme.cream
        font.pixelSize: Theme.smallSize
        lineHeight: 1.1
    }
}
