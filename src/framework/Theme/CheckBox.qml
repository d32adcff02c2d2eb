// A box to tick, with its caption beside it.
import QtQuick
import Gostop
import Theme

Toggle {
    id: toggle

    property alias text: caption.text
    readonly property alias label: caption

    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: 96
    opacity: interactable ? 1 : 0.5

    Panel {
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 76
        look: toggle.isOn ? "green" : "paper"

        Picture { anchors { fill: parent; margins: 12 } visible: toggle.isOn; source: Theme.sprite("icon_check") }
    }
    BodyText {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        x: 96
        width: parent.width - x
        horizontalAlignment: Text.AlignLeft
    }
}
