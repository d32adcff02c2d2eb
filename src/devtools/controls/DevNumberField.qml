// A field that takes a decimal number. Bind it as InputField*.
import QtQuick
import Gostop
import "."

InputField {
    id: field

    width: 320
    height: DevStyle.controlHeight
    opacity: enabled ? 1 : 0.5
    input: line

    DevField {
        id: line
        objectName: field.objectName
        anchors.fill: parent
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: RegularExpressionValidator { regularExpression: /-?\d*\.?\d*/ }
        onTextEdited: field.edited()
    }
}
