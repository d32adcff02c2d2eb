// A strip of controls side by side; one with `Layout.fillWidth` takes the room that is left.
import QtQuick
import QtQuick.Layouts
import "."

Item {
    default property alias content: row.data

    width: parent.width
    height: DevStyle.barHeight

    children: RowLayout { id: row; anchors { fill: parent; margins: DevStyle.gap } spacing: DevStyle.gap }
}
