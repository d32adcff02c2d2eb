// Light behind something worth cheering. It bursts out, turns for a while and comes to rest.
import QtQuick
import Gostop

Item {
    id: burst

    property color color: "#ffcf3f"

    width: 1500
    height: width
    // The light lies within the circle, however the rays turn. Kept to the square, the frames of a wide window repaint
    // no more of the felt beside the table than the light covers.
    clip: true

    // Drawn coarsely, since light has no edges and its pictures are large.
    Picture { anchors.fill: parent; source: "Effect/Sprites/glow"; color: burst.color; opacity: 0.7; detail: 0.25 }
    Picture {
        anchors.fill: parent
        source: "Effect/Sprites/rays"
        color: burst.color
        opacity: 0.8
        detail: 0.6
        keptWhileHidden: true

        NumberAnimation on rotation { running: burst.visible; from: 0; to: 60; duration: 3500; easing.type: Easing.OutSine }
        NumberAnimation on scale { running: burst.visible; from: 0.2; to: 1; duration: 600; easing.type: Easing.OutCubic }
    }
}
