// Darkens its parent, and the bands beside the table with it, and keeps taps from what lies below.
import QtQuick
import Gostop
import Theme

PopupBG {
    id: dim
    anchors.fill: parent
    color: Theme.dim

    Overhang {
        Rectangle { anchors.fill: parent; color: dim.color }
    }
}
