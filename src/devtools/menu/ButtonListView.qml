import QtQuick
import Gostop
import "../controls"

ButtonList {
    container: scroll.column
    actionButtonTemplate: DevRowButton {}

    DevSurface { anchors.fill: parent }
    DevScroll { id: scroll; anchors.fill: parent }
}
