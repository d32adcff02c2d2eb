// The arrow that hops over a hand card that can capture. It is drawn at the table's size, with its tip above the point
// where it stands; a smaller copy scales the whole arrow, hop included. Whatever is placed inside hops with it.
import QtQuick
import QtQuick.Shapes
import Theme

Item {
    id: arrow

    property alias color: outline.fillColor
    // False leaves only what was placed inside, hopping in the arrow's place.
    property alias pointing: shape.visible
    property alias hops: hop.loops
    property alias running: hop.running
    default property alias content: hopping.data

    Item {
        id: hopping

        Shape {
            id: shape

            ShapePath {
                id: outline

                strokeColor: Theme.ink
                strokeWidth: 7
                joinStyle: ShapePath.RoundJoin

                PathSvg { path: "M 0 -38 L 52 22 L 22 22 L 22 50 L -22 50 L -22 22 L -52 22 Z" }
            }
        }
        SequentialAnimation on y {
            id: hop

            loops: 3

            NumberAnimation { from: 0; to: -20; duration: 240; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 240; easing.type: Easing.InQuad }
        }
    }
}
