// The table scene. Its layers are listed from the felt upwards.
import QtQuick
import Gostop
import "../../results"
import "../../results/mission"

Item {
    GostopLogic {}
    FromLogic {}

    // The felt.

    // The mission panel, which the cards fly over.
    MissionLayerView { anchors.fill: parent }

    // The cards and the players' panels.

    // The top bar and the stake.

    // Effects.

    // Notices and questions.

    // The result of a game.
    ResultLayerView { anchors.fill: parent }

    // The settings menu and the developer tools attach here.

    // Dialogs.
}
