// The plate and caption of a button, which sink while the button that they lie in is pressed.
import QtQuick
import Gostop
import Theme

Picture {
    readonly property alias label: caption

    anchors.fill: parent
    border: 44
    scale: parent.pressed ? Theme.pressedScale : 1
    Behavior on scale { NumberAnimation { duration: Theme.touchTime } }

    BodyText {
        id: caption
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 8; bottomMargin: 20 }
        font.pixelSize: parent.height < Theme.buttonHeight ? Theme.bodySize : 50
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        lineHeight: 1
    }
}
