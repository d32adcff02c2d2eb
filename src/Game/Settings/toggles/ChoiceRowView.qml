// A setting's caption, and beside it a groove in which its children stand side by side.
import QtQuick
import Theme

Item {
    id: row

    default property alias content: choices.data
    property alias text: caption.text
    property alias count: choices.count

    width: parent.width
    height: 92

    BodyText { id: caption; x: 12; height: parent.height; lineHeight: 1 }
    Panel {
        anchors.right: parent.right
        width: 630
        height: row.height
        look: "inset"

        Row {
            id: choices

            property int count: 2

            anchors.fill: parent
        }
    }
}
