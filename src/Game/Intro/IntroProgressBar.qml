// The boot's progress: a golden bar with a blossom rolling at its tip, over a line that says what is going on.
import QtQuick
import Gostop
import Theme

Column {
    id: bar

    // From 0 to 1.
    property real share
    readonly property alias label: caption

    width: 780
    spacing: Theme.gap

    Rectangle {
        id: track
        width: parent.width
        height: 44
        radius: height / 2
        color: Theme.night
        border { color: Theme.gold; width: 4 }

        Rectangle {
            id: fill
            x: 9
            y: 9
            width: height + (track.width - 2 * x - height) * bar.share
            height: track.height - 2 * y
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 1; color: Theme.gold }
            }
        }
        Picture {
            anchors { horizontalCenter: fill.right; verticalCenter: fill.verticalCenter; horizontalCenterOffset: -12 }
            width: 88
            height: 88
            rotation: 720 * bar.share
            antialiasing: true
            source: Theme.sprite("blossom")
        }
    }
    BodyText { id: caption; width: parent.width; height: 56; color: Theme.cream }
}
