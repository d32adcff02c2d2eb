// A round button with its caption below, which takes the tap as well.
import QtQuick
import Gostop
import Theme

Button {
    id: action

    property alias icon: face.icon
    property alias text: caption.text

    height: 160

    IconButton { id: face; anchors.horizontalCenter: parent.horizontalCenter; enabled: false; pressed: action.pressed }
    BodyText {
        id: caption
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        font.pixelSize: Theme.smallSize
        lineHeight: 1
    }
}
