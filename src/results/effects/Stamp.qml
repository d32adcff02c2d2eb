// A word that is slammed down whenever it is shown.
import QtQuick
import Gostop

Picture {
    id: stamp

    // In milliseconds.
    property int delay: 0

    width: 420
    height: width * 4 / 7
    rotation: -10
    visible: false

    SequentialAnimation {
        running: stamp.visible

        PropertyAction { target: stamp; property: "opacity"; value: 0 }
        PauseAnimation { duration: stamp.delay }
        ParallelAnimation {
            NumberAnimation { target: stamp; property: "opacity"; to: 1; duration: 120 }
            NumberAnimation { target: stamp; property: "scale"; from: 3; to: 0.9; duration: 180; easing.type: Easing.InQuad }
        }
        NumberAnimation { target: stamp; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutBack }
    }
}
