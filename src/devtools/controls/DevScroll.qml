// Stacks its children in a column that scrolls, with a bar that can be dragged. Children take `parent.width`.
import QtQuick
import "."

Flickable {
    id: view

    default property alias content: column.data
    readonly property alias column: column
    property int padding: DevStyle.gap
    property alias spacing: column.spacing
    readonly property real range: Math.max(0, contentHeight - height)

    clip: true
    contentWidth: width
    contentHeight: column.height + 2 * padding
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 9000

    flickableData: Column {
        id: column
        x: view.padding
        y: view.padding
        width: view.width - 2 * view.padding
        spacing: DevStyle.gap / 2
    }

    children: MouseArea {
        function scrollTo(y: real) {
            view.cancelFlick()
            view.contentY = view.range * Math.max(0, Math.min(1, (y - thumb.height / 2) / (height - thumb.height)))
        }

        x: view.width - width
        z: 1
        width: 32
        height: view.height
        visible: view.range > 0
        preventStealing: true
        onPressed: mouse => scrollTo(mouse.y)
        onPositionChanged: mouse => scrollTo(mouse.y)

        Rectangle {
            id: thumb
            x: parent.width - width - 2
            y: view.range > 0 ? (view.height - height) * view.contentY / view.range : 0
            width: 12
            height: view.range > 0 ? Math.max(80, view.height * view.height / view.contentHeight) : 0
            radius: 6
            color: parent.pressed ? DevStyle.accentText : DevStyle.softText
        }
    }
}
