// The root of an effect. What it holds is placed around the effect's point, moves from the moment it is created, and
// fades out as the time runs out.
import QtQuick
import Gostop

Animator {
    id: effect

    default property alias content: stage.data
    property int duration: 1200
    // How far it extends to each side. Near the table's edge it moves inwards to stay in sight.
    property real reach: 0

    clips: AnimatorState {
        name: "play"

        SequentialAnimation {
            PauseAnimation { duration: effect.duration - fade.duration }
            NumberAnimation { id: fade; target: stage; property: "opacity"; to: 0; duration: 160 }
        }
    }

    data: Item {
        id: stage

        readonly property Item point: effect.parent

        x: point ? Math.max(effect.reach, Math.min(point.parent.width - effect.reach, point.x)) - point.x : 0
    }
}
