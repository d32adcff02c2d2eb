// The debug menu with the game's own summoner.
import QtQuick
import Gostop
import "../controls"
import "../menu"

DebugMenuView {
    DebugMenuSummoner {
        button: dot

        // It lies over the opponent's name, so the name must show through it.
        DevButton {
            id: dot
            objectName: "summonDebugMenu"
            visible: false
            color: Qt.alpha(DevStyle.control, 0.3)
            text: "."
            label.font.pixelSize: height / 2
            label.font.bold: true
            label.color: DevStyle.accentText
        }
    }
}
