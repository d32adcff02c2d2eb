// The cross on the top right corner of its parent.
import QtQuick
import Theme

IconButton {
    objectName: "close"
    anchors { top: parent.top; right: parent.right; topMargin: -8; rightMargin: -8 }
    look: "red"
    icon: Theme.sprite("icon_close")
}
