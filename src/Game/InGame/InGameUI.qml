// The table scene. Its layers are listed from the felt upwards.
import QtQuick
import Gostop

Item {
    GostopLogic {}
    FromLogic {}

    // The felt.

    // The mission panel, which the cards fly over.

    // The cards and the players' panels.

    // The top bar and the stake.

    // Effects.

    // Notices and questions.

    // The result of a game.

    // The settings menu and the developer tools attach here.

    // Dialogs.
}
