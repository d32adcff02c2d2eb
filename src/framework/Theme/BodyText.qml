// Running text: ink on paper, centred, wrapping once it has a width.
import QtQuick
import Gostop
import Theme

Label {
    color: Theme.ink
    font { family: Theme.bodyFont; pixelSize: Theme.bodySize; bold: true }
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    lineHeight: 1.15
}
