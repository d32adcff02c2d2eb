import QtQuick
import Gostop
import Theme

NetworkLoadingPopup {
    bgColor: Theme.lightDim

    Panel {
        anchors.centerIn: parent
        width: 300
        height: 300
        look: "night"

        Spinner { anchors.centerIn: parent }
    }
}
