// Lightning over a heavy loss. It strikes twice and is then over.
import QtQuick
import Gostop

Item {
    id: storm

    Item {
        anchors.fill: parent
        opacity: 0

        Rectangle { anchors.fill: parent; color: "#408fa3ff" }
        Picture { x: 10; y: 60; rotation: -14; source: "Results/lightning" }
        Picture { x: parent.width - 250; y: 20; rotation: 6; source: "Results/lightning" }

        SequentialAnimation on opacity {
            running: storm.visible
            loops: 2

            NumberAnimation { from: 0; to: 1; duration: 60 }
            NumberAnimation { to: 0; duration: 900; easing.type: Easing.InQuad }
            PauseAnimation { duration: 900 }
        }
    }
}
