// A button that unfolds its options over what lies below it. Bind it as Dropdown*.
import QtQuick
import Gostop
import "."

Dropdown {
    id: dropdown

    property string placeholder

    implicitWidth: 480
    implicitHeight: DevStyle.controlHeight
    z: list.visible ? 1 : 0
    onVisibleChanged: list.visible = false

    DevRowButton {
        objectName: dropdown.objectName
        text: dropdown.options[dropdown.selectedIndex] ?? dropdown.placeholder
        onClicked: list.visible = !list.visible

        DevText { anchors { right: parent.right; rightMargin: 24 } height: parent.height; text: "▼"; color: DevStyle.softText }
    }
    Rectangle {
        id: list
        y: dropdown.height + 4
        width: dropdown.width
        height: rows.height
        visible: false
        radius: DevStyle.radius
        color: DevStyle.line

        Column {
            id: rows
            width: parent.width
            spacing: 2

            Repeater {
                model: dropdown.options

                DevRowButton {
                    text: modelData
                    color: index === dropdown.selectedIndex ? DevStyle.accent : DevStyle.control
                    onClicked: { dropdown.selectedIndex = index; list.visible = false }
                }
            }
        }
    }
}
