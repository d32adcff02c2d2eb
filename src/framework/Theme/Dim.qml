// Darkens its parent and keeps taps from what lies below.
import QtQuick
import Gostop
import Theme

PopupBG {
    id: dim
    anchors.fill: parent
    color: Theme.dim

    Rectangle { anchors.fill: parent; color: dim.color }
}
