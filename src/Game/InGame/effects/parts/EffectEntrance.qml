// Brings what it holds on stage after a delay, from another place, size and angle; it may take it off again.
import QtQuick

Item {
    id: entrance

    default property alias content: body.data
    property int delay: 0
    property int duration: 260
    property int curve: Easing.OutBack
    property point from: Qt.point(0, 0)
    property real fromScale: 0.2
    property real fromAngle: 0
    // When it vanishes, counted from its arrival; never, if negative.
    property int stay: -1

    data: [
        Item { id: body; visible: false },
        SequentialAnimation {
            running: true

            PauseAnimation { duration: entrance.delay }
            PropertyAction { target: body; property: "visible"; value: true }
            ParallelAnimation {
                Arrive { property: "x"; from: entrance.from.x }
                Arrive { property: "y"; from: entrance.from.y }
                Arrive { property: "rotation"; from: entrance.fromAngle }
                Arrive { property: "scale"; from: entrance.fromScale; to: 1 }
            }
            PauseAnimation { duration: Math.max(0, entrance.stay) }
            PropertyAction { target: body; property: "visible"; value: entrance.stay < 0 }
        }
    ]

    component Arrive: NumberAnimation {
        target: body
        to: 0
        duration: entrance.duration
        easing.type: entrance.curve
    }
}
