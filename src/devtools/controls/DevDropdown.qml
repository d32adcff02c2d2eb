// A button that offers its options on a sheet over the whole canvas, where no scrolling panel can cut them off.
// Bind it as Dropdown*.
import QtQuick
import Gostop
import "."

Dropdown {
    id: dropdown

    property string placeholder

    function open() {
        let canvas = dropdown
        while (canvas.parent.parent)
            canvas = canvas.parent
        sheet.parent = canvas
        sheet.active = true
    }

    implicitWidth: 480
    implicitHeight: DevStyle.controlHeight
    onVisibleChanged: sheet.active = false

    DevRowButton {
        objectName: dropdown.objectName
        text: dropdown.options[dropdown.selectedIndex] ?? dropdown.placeholder
        onClicked: dropdown.open()

        DevText { anchors { right: parent.right; rightMargin: 24 } height: parent.height; text: "▼"; color: DevStyle.softText }
    }
    Loader {
        id: sheet
        anchors.fill: parent
        z: DevStyle.consoleLayer
        active: false

        sourceComponent: DevSurface {
            color: DevStyle.dim

            MouseArea { anchors.fill: parent; onClicked: sheet.active = false }
            DevSurface { anchors.fill: list; radius: DevStyle.radius; border { width: 2; color: DevStyle.line } }
            DevScroll {
                id: list
                anchors.centerIn: parent
                width: parent.width - 4 * DevStyle.gap
                height: Math.min(contentHeight, parent.height - 4 * DevStyle.gap)

                Grid {
                    id: grid
                    width: parent.width
                    columns: dropdown.options.length > 16 ? 2 : 1
                    spacing: DevStyle.gap / 2

                    Repeater {
                        model: dropdown.options

                        DevRowButton {
                            width: (grid.width + grid.spacing) / grid.columns - grid.spacing
                            text: modelData
                            color: index === dropdown.selectedIndex ? DevStyle.accent : DevStyle.control
                            onClicked: { dropdown.selectedIndex = index; sheet.active = false }
                        }
                    }
                }
            }
        }
    }
}
