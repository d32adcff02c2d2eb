// A readout for developers, hidden until it is asked for. It sits on a dark tag, so it reads wherever it lands on the table.
import QtQuick
import Gostop
import Theme

Label {
    visible: false
    color: Theme.blueLight
    font.pixelSize: 22
    leftPadding: 10
    rightPadding: 10
    topPadding: 1
    bottomPadding: 1

    Rectangle { z: -1; anchors.fill: parent; radius: 8; color: Theme.dim; visible: parent.text.length > 0 }
}
