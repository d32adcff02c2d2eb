// One line to type in. Bind it as a LABEL.
import QtQuick
import QtQuick.Layouts
import "."

TextInput {
    id: field

    property alias placeholder: hint.text

    width: 320
    height: DevStyle.controlHeight
    Layout.preferredHeight: DevStyle.controlHeight
    leftPadding: DevStyle.gap
    rightPadding: DevStyle.gap
    clip: true
    color: DevStyle.text
    selectionColor: DevStyle.accent
    selectByMouse: true
    autoScroll: activeFocus
    font { family: DevStyle.font; pixelSize: DevStyle.bodySize }
    verticalAlignment: TextInput.AlignVCenter
    onVisibleChanged: if (!visible) focus = false

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: DevStyle.radius
        color: DevStyle.well
        border { width: 2; color: field.activeFocus ? DevStyle.accentText : DevStyle.line }
    }
    DevText {
        id: hint
        anchors { fill: parent; leftMargin: DevStyle.gap }
        visible: field.displayText === ""
        color: DevStyle.softText
    }
}
