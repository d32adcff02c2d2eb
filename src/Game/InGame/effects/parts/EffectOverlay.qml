// A veil over the whole table behind a great effect. What it holds is made anew each time that it is shown.
import QtQuick

Item {
    id: overlay

    default property Component content
    // The item at which the content is centred.
    required property Item centre
    property color flash: "transparent"
    property int flashDelay: 0

    anchors.fill: parent
    visible: false

    data: Loader {
        anchors.fill: parent
        active: overlay.visible

        sourceComponent: Item {
            // The veil and the flash over it are one rectangle of the colour that the two make together, so that
            // each frame of the flash blends the whole table once instead of twice.
            Rectangle {
                id: cover

                property real veil: 0
                property real glare: 0
                readonly property real flashed: glare * overlay.flash.a

                anchors.fill: parent
                opacity: 1 - (1 - veil) * (1 - flashed)
                color: opacity > 0 ? Qt.rgba(overlay.flash.r * flashed / opacity, overlay.flash.g * flashed / opacity,
                                             overlay.flash.b * flashed / opacity, 1)
                                   : "black"

                NumberAnimation on veil { from: 0; to: 0.4; duration: 150 }
                SequentialAnimation on glare {
                    PauseAnimation { duration: overlay.flashDelay }
                    NumberAnimation { from: 0.6; to: 0; duration: 350 }
                }
            }
            Loader { x: overlay.centre.x; y: overlay.centre.y; sourceComponent: overlay.content }
        }
    }
}
