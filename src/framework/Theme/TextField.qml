// One line for the player to type in. A component binds it as a LABEL to read and set its text.
import QtQuick
import Gostop
import Theme

TextInput {
    id: field

    property alias placeholder: hint.text
    readonly property bool isControl: true

    width: 600
    height: 116
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    clip: true
    color: Theme.ink
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    selectByMouse: true
    font { family: Theme.bodyFont; pixelSize: Theme.largeSize; bold: true }
    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter

    Panel { anchors.fill: parent; z: -1; look: field.activeFocus ? "paper" : "inset" }
    BodyText {
        id: hint
        anchors.fill: parent
        visible: field.displayText === ""
        color: Theme.inkSoft
        opacity: 0.7
    }
}
