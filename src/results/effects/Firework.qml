// A ring of sparks that flies out from the item's centre whenever it is shown.
import QtQuick
import Gostop
import Theme

Item {
    id: firework

    property string source: "Effect/Sprites/spark"
    property color color: Theme.goldLight
    property int count: 14
    property real reach: 240
    property real sparkSize: 64
    // In milliseconds, before each burst.
    property int delay: 0
    property int bursts: 1
    property real flight: 0
    // The sparks are built when the first burst goes off, not in the frame that shows the firework, which for a won
    // sheet is the one that opens it.
    property bool isLit: false

    onVisibleChanged: isLit = false

    Repeater {
        model: firework.isLit ? firework.count : 0

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * index / firework.count
            readonly property real distance: firework.reach * firework.flight * (index % 2 ? 1 : 0.7)

            x: (firework.width - width) / 2 + distance * Math.cos(angle)
            y: (firework.height - height) / 2 + distance * Math.sin(angle) + 50 * Math.pow(firework.flight, 4)
            width: firework.sparkSize
            height: width
            opacity: firework.flight > 0 ? 1 - Math.pow(firework.flight, 12) : 0
            source: firework.source
            color: firework.color
        }
    }
    SequentialAnimation on flight {
        running: firework.visible
        loops: firework.bursts

        PropertyAction { value: 0 }
        PauseAnimation { duration: firework.delay }
        PropertyAction { target: firework; property: "isLit"; value: true }
        NumberAnimation { from: 0; to: 1; duration: 1000; easing.type: Easing.OutCubic }
    }
}
