// One of the effects' sprites, centred on its parent.
import QtQuick
import Gostop

Picture {
    property string name
    property real size: 200

    anchors.centerIn: parent
    width: size
    height: size
    source: "Effect/Sprites/" + name
}
