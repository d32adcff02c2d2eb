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
            Rectangle {
                anchors.fill: parent
                color: "black"

                NumberAnimation on opacity { from: 0; to: 0.4; duration: 150 }
            }
            Rectangle {
                anchors.fill: parent
                color: overlay.flash
                opacity: 0

                SequentialAnimation on opacity {
                    PauseAnimation { duration: overlay.flashDelay }
                    NumberAnimation { from: 0.6; to: 0; duration: 350 }
                }
            }
            Loader { x: overlay.centre.x; y: overlay.centre.y; sourceComponent: overlay.content }
        }
    }
}
