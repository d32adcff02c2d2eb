// Counts `arrived` up through the badges, which grow as it passes them.
import QtQuick
import Gostop

Animator {
    id: entrance

    required property int count
    property int delay: 0
    property real arrived: 0

    function scaleOf(index: int): real {
        const progress = Math.max(0, Math.min(1, arrived - index))
        return progress + 0.7 * Math.sin(Math.PI * progress)
    }

    onVisibleChanged: arrived = 0

    AnimatorState {
        name: "Badge_Cnt"

        SequentialAnimation {
            PauseAnimation { duration: entrance.delay }
            NumberAnimation { target: entrance; property: "arrived"; from: 0; to: entrance.count; duration: 260 * entrance.count }
        }
    }
}
