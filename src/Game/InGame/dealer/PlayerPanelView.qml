// A player's plate, whose rim lights up for that player's turn.
import QtQuick
import Gostop
import Theme
import "../hud"

PlayerPanel {
    id: panel

    property rect area
    property real glow: 0

    x: area.x
    y: area.y
    width: area.width
    height: area.height
    phaseAnimator: turn
    moneyScore: purse
    playerName: nameplate

    Rectangle {
        anchors.fill: parent
        radius: 22
        border { width: 2; color: Theme.inkSoft }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ink }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Rectangle {
        anchors.fill: parent
        opacity: panel.glow
        radius: 22
        border { width: 5; color: Theme.goldLight }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.lacquerDark, 1.4) }
            GradientStop { position: 1; color: Theme.lacquerDark }
        }
    }
    PlayerNameView { id: nameplate; anchors.fill: parent }
    PlayerMoneyScoreView { id: purse; anchors.fill: parent }

    Animator {
        id: turn

        AnimatorState { name: "TurnOn"; NumberAnimation { target: panel; property: "glow"; to: 1; duration: 160 } }
        AnimatorState { name: "None"; NumberAnimation { target: panel; property: "glow"; to: 0; duration: 300 } }
    }
}
