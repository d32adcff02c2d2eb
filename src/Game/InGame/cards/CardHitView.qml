// The slap of a card on another: a flash, a ring of air and sparks. The big one is golden and reaches further.
import QtQuick
import QtQuick.Shapes
import Gostop
import Theme

Item {
    id: hit

    property alias animator: slaps
    property real progress: 1
    readonly property bool isBig: slaps.current === "BigHit"
    readonly property color tone: isBig ? "#ffc93c" : Theme.paperLight
    readonly property real reach: isBig ? 400 : 230

    component Slap: NumberAnimation { property: "progress"; from: 0; to: 1; easing.type: Easing.OutCubic }

    Loader {
        anchors.centerIn: parent
        active: slaps.current !== "None"
        sourceComponent: Item {
            opacity: Math.min(1, 2 * (1 - hit.progress))

            Rectangle {
                anchors.centerIn: parent
                width: hit.width
                height: hit.height
                radius: 14
                color: hit.tone
                opacity: Math.max(0, 0.8 - 1.4 * hit.progress)
            }
            // Stroked where it is drawn: a rounded rectangle would be rasterised anew for every size that it grows through.
            Shape {
                id: ring

                readonly property real thickness: 4 + 30 * (1 - hit.progress)
                readonly property real middle: (width - thickness) / 2

                anchors.centerIn: parent
                width: 220 + hit.reach * hit.progress
                height: width
                antialiasing: true

                ShapePath {
                    strokeColor: hit.tone
                    strokeWidth: ring.thickness
                    fillColor: "transparent"

                    PathAngleArc {
                        centerX: ring.width / 2
                        centerY: ring.width / 2
                        radiusX: ring.middle
                        radiusY: ring.middle
                        sweepAngle: 360
                    }
                }
            }
            Repeater {
                model: hit.isBig ? 18 : 10

                Item {
                    required property int index

                    rotation: 15 + index * (hit.isBig ? 20 : 36)

                    Rectangle {
                        x: 150 + hit.reach * hit.progress * (parent.index % 2 ? 0.6 : 0.85)
                        y: -height / 2
                        width: 16 + 90 * (1 - hit.progress)
                        height: 13
                        radius: 6
                        color: parent.index % 2 ? hit.tone : Theme.goldLight
                    }
                }
            }
        }
    }
    Animator {
        id: slaps
        initial: "None"

        AnimatorState { name: "None" }
        AnimatorState { name: "Hit"; next: "None"; Slap { target: hit; duration: 340 } }
        AnimatorState { name: "BigHit"; next: "None"; Slap { target: hit; duration: 520 } }
    }
}
