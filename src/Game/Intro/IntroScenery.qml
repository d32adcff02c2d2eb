// The edition's title picture: its logo over five peaks and the sea, under a bough that sheds its leaves.
import QtQuick
import Gostop

Item {
    id: scenery

    component Piece: ProjectSkin_Component { projectSkin: ZPH_ProjectSkin {} }

    // A tall screen shows more of the sky.
    Piece { anchors.bottom: parent.bottom; width: 1080; height: 2520; spriteName: "title_scene" }
    Piece { width: 1080; height: 520; spriteName: "title_bough" }

    Repeater {
        id: leaves
        model: 11

        Piece {
            id: leaf

            required property int index
            // Spread by the golden ratio, so that no random source is needed.
            readonly property real scatter: index * 0.618 % 1
            property real time
            readonly property real fall: (time + index / leaves.count) % 1

            x: 1100 * scatter - 160 * fall + 46 * Math.sin(9 * fall + index)
            y: 120 + (scenery.height - 620) * fall
            width: 38 + 26 * (index * 0.755 % 1)
            height: width
            rotation: 360 * scatter + (index % 2 ? 420 : -420) * fall
            opacity: Math.min(1, 8 * fall, 5 * (1 - fall))
            antialiasing: true
            spriteName: "title_leaf"

            NumberAnimation on time {
                from: 0
                to: 1
                duration: 13000 + 6000 * leaf.scatter
                loops: Animation.Infinite
                running: scenery.visible
            }
        }
    }

    Piece {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330 + (parent.height - 1920) * 0.7
        width: 960
        height: 672
        spriteName: "logo"

        NumberAnimation on scale { from: 0.8; to: 1; duration: 600; easing.type: Easing.OutBack }
        NumberAnimation on opacity { from: 0; to: 1; duration: 300 }
    }
}
