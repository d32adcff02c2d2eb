// The simulator's scene. The table is loaded beneath it when the first run starts.
import QtQuick
import Gostop
import "../controls"

BotScene {
    pan: board
    cheatController: controller

    DevSurface { anchors.fill: parent; visible: !board.visible }
    BotPanView { id: board; anchors.fill: parent }
    BotCheatControllerView { id: controller; anchors.fill: parent }

    TanManager {
        id: deals
        anchors.fill: parent
        visible: false
        listRoot: dealList
        tanButton: TanListItem {
            width: parent.width
            height: DevStyle.controlHeight
            tanName: name

            DevText { id: name; anchors.fill: parent }
        }

        DevPanel {
            anchors.fill: parent
            title: "Deals"
            closeButton.onClicked: deals.Hide()

            Column { id: dealList; width: parent.width }
        }
    }
}
