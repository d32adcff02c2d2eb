// Three dots that hop while the opponent thinks.
import QtQuick
import Theme

Row {
    id: dots

    property real beat: 0

    anchors.horizontalCenter: parent.horizontalCenter
    height: 36
    spacing: 22

    NumberAnimation on beat {
        running: dots.visible
        from: 0
        to: 2 * Math.PI
        duration: 700
        loops: Animation.Infinite
    }
    Repeater {
        model: 3

        Rectangle {
            y: 14 - 16 * Math.max(0, Math.sin(dots.beat - index))
            width: 26
            height: 26
            radius: 13
            color: Theme.gold
        }
    }
}
