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
}
