// A readout for developers, hidden until it is asked for.
import QtQuick
import Gostop
import Theme

Label {
    visible: false
    color: Theme.blueLight
    style: Text.Outline
    font.pixelSize: 22
}
