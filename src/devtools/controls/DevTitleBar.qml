// The head of a panel: its title and the button that closes it.
import QtQuick
import Gostop
import "."

Rectangle {
    property alias title: caption.text
    readonly property alias closeButton: close

    width: parent.width
    height: DevStyle.barHeight
    color: DevStyle.bar

    DevText {
        id: caption
        anchors { left: parent.left; right: close.left; leftMargin: 2 * DevStyle.gap }
        height: DevStyle.barHeight
        font { pixelSize: DevStyle.titleSize; bold: true }
    }
    DevButton {
        id: close
        objectName: "closePanel"
        anchors { right: parent.right; top: parent.top; margins: DevStyle.gap }
        color: DevStyle.danger

        Picture { anchors { fill: parent; margins: 22 } source: "DevTools/close" }
    }
}
