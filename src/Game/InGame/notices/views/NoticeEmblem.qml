// One of the effects' sprites at the head of a notice.
import QtQuick
import Gostop

Picture {
    property string name

    anchors.horizontalCenter: parent.horizontalCenter
    width: 170
    height: 170
    source: "Effect/Sprites/" + name
}
