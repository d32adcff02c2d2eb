// One of the choices that share a ChoiceRowView.
import QtQuick
import Gostop
import Theme

SettingToggleOnOffChanger {
    id: view

    property alias name: area.objectName
    property string text

    width: parent.width / parent.count
    height: parent.height
    toggle: area
    onObj: chosen
    offObj: plain
    animatorObj: pop

    BodyText { id: plain; anchors.fill: parent; text: view.text; color: Theme.inkSoft; lineHeight: 1 }
    Panel {
        id: chosen
        anchors.fill: parent
        look: "green"

        BodyText { anchors.fill: parent; text: view.text; color: Theme.cream; lineHeight: 1 }
    }
    Toggle { id: area; anchors.fill: parent }
    TogglePop { id: pop; target: chosen }
}
