// A player's plate, whose rim lights up for that player's turn.
import QtQuick
import Gostop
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
        border { width: 2; color: "#7a5a22" }
        gradient: Gradient {
            GradientStop { position: 0; color: "#e62b1410" }
            GradientStop { position: 1; color: "#e6170a08" }
        }
    }
    Rectangle {
        anchors.fill: parent
        opacity: panel.glow
        radius: 22
        border { width: 5; color: "#ffd75e" }
        gradient: Gradient {
            GradientStop { position: 0; color: "#7a3416" }
            GradientStop { position: 1; color: "#43180c" }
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
