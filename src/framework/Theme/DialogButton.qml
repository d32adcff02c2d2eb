// A dialog's OK or CANCEL button: it clicks and answers the dialog that it lies in.
import QtQuick
import Gostop
import Theme

PopupButton {
    id: button

    property string text

    objectName: buttonType === PopupButton.CANCEL ? "cancel" : "ok"
    implicitWidth: Theme.buttonWidth
    implicitHeight: Theme.buttonHeight
    label: face.label
    bg: face

    ButtonFace { id: face; label.text: button.text }
}
