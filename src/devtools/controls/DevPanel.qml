// A whole panel: a title bar over a scrolling column of its children. Give it a size, and wire `closeButton`.
import QtQuick
import "."

Item {
    default property alias content: scroll.content
    property alias title: bar.title
    readonly property alias closeButton: bar.closeButton
    property alias color: surface.color

    implicitWidth: 1080
    implicitHeight: bar.height + scroll.contentHeight

    children: [
        DevSurface { id: surface; anchors.fill: parent },
        DevTitleBar { id: bar },
        DevScroll { id: scroll; anchors { fill: parent; topMargin: bar.height } spacing: DevStyle.gap }
    ]
}
