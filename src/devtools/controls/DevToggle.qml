// A box to tick, with its caption beside it. Bind it as Toggle*.
import QtQuick
import Gostop
import "."

Toggle {
    id: toggle

    property alias text: caption.text

    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: DevStyle.controlHeight
    opacity: interactable ? 1 : 0.35

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        height: 60
        radius: DevStyle.radius
        color: toggle.isOn ? DevStyle.accent : DevStyle.well
        border { width: 2; color: DevStyle.line }

        Picture { anchors { fill: parent; margins: 8 } visible: toggle.isOn; source: "DevTools/check" }
    }
    DevText { id: caption; anchors.verticalCenter: parent.verticalCenter; x: 60 + DevStyle.gap }
}
