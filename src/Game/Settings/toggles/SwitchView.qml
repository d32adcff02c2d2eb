// A switch under its caption and its emblem, which is lit while the switch is on.
import QtQuick
import Gostop
import Theme

SettingToggleOnOffChanger {
    id: view

    property alias name: lever.objectName
    property alias text: caption.text
    property string icon

    height: 176
    toggle: lever
    onObj: lit
    offObj: unlit
    animatorObj: pop

    Panel { anchors.fill: parent; look: "inset" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        spacing: 12

        Item {
            width: 60
            height: 60

            Picture { id: lit; anchors.fill: parent; source: view.icon; color: Theme.green }
            Picture { id: unlit; anchors.fill: parent; source: view.icon; color: Theme.inkSoft; opacity: 0.4 }
        }
        BodyText { id: caption; height: 60; lineHeight: 1 }
    }
    ToggleSwitch { id: lever; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 } }
    TogglePop { id: pop; target: lit }
}
