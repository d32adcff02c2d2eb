// The debug menu with the game's own summoner.
import QtQuick
import Gostop
import "../controls"
import "../menu"

DebugMenuView {
    DebugMenuSummoner {
        button: dot

        DevButton { id: dot; objectName: "summonDebugMenu"; visible: false; opacity: 0.8; text: "." }
    }
}
