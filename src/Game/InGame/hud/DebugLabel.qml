// A readout for developers, hidden until it is asked for.
import QtQuick
import Gostop

Label {
    visible: false
    color: "#9fffff"
    style: Text.Outline
    font.pixelSize: 22
}
