// The table scene. Its layers are listed from the felt upwards.
import QtQuick
import Gostop
import "hud"
import "../../results"
import "../../results/mission"

InGameScene {
    overlay: attachments

    TableLayout { id: table }
    GostopLogic {}
    FromLogic {}
    BotPlayer {}

    BackgroundLayer {
        anchors.fill: parent

        InGameSkin_Component { anchors.fill: parent; isBackground: true; spriteName: "felt"; fillMode: Picture.Crop }
    }

    // The mission panel, which the cards fly over.
    MissionLayerView { anchors.fill: parent }

    // The cards and the players' panels.

    TopLayerView { width: table.topBar.width; height: table.topBar.height }
    RoomInfoLayerView { anchors.fill: parent }

    // Effects.

    // Notices and questions.

    // The result of a game.
    ResultLayerView { anchors.fill: parent }

    // The settings menu and the developer tools attach here.
    Item { id: attachments; anchors.fill: parent }

    // Dialogs.
}
