// The buttons at the foot of a dialog, side by side; the main choice goes on the right.
import QtQuick
import Theme

Row {
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: Theme.gap
    topPadding: 8
}
