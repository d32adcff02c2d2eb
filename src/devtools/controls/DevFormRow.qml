// One row of a form: a caption on the left, and its controls on the right.
import QtQuick
import "."

Item {
    default property alias content: controls.data
    property alias text: caption.text

    width: parent.width
    height: DevStyle.controlHeight

    children: [
        DevText { id: caption; anchors { fill: parent; leftMargin: DevStyle.gap } },
        Row { id: controls; anchors { right: parent.right; rightMargin: DevStyle.gap } spacing: DevStyle.gap }
    ]
}
