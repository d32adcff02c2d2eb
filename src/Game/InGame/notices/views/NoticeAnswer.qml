// One of a question's two answers, with a line under it on what it means.
import QtQuick
import Gostop
import Theme

TextButton {
    id: answer

    property alias caption: captionText.text
    property alias note: noteText.text
    property string captionLook: "white"
    readonly property Item captionLabel: captionText

    width: 410
    height: 190
    look: "green"

    QuickButtonSound { parent: answer }
    DisplayText {
        id: captionText
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        size: 76
        look: answer.captionLook
    }
    BodyText { id: noteText; width: parent.width; y: 118; color: Theme.cream; font.pixelSize: Theme.smallSize }
}
