// What the three layouts of a form share: the frame, a place for the picture, the lines and the two buttons.
import QtQuick
import Gostop
import Theme

DialogFrame {
    id: frame

    property alias picture: pictureSlot.data
    readonly property Item message: lines
    readonly property Item line1: first
    readonly property Item line2: second
    readonly property Item line3: third
    readonly property PopupButton button0: left
    readonly property PopupButton button1: right

    component Line: BodyText {
        width: parent.width
        visible: false
        tags: true
    }

    Column {
        id: pictureSlot
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Item {
        id: lines
        width: parent.width
        height: Math.max(column.height, 130)

        Column {
            id: column
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: Theme.gap / 2

            Line { id: first; font.pixelSize: Theme.largeSize }
            Line { id: second; color: Theme.inkSoft }
            Line { id: third; color: Theme.inkSoft; font.pixelSize: Theme.smallSize }
        }
    }
    ButtonRow {
        DialogButton { id: left; width: right.width }
        DialogButton { id: right; width: Math.min(Theme.buttonWidth, (frame.contentWidth - Theme.gap) / 2) }
    }
}
