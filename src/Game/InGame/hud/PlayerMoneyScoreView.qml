// Fills a player's panel: the money at the lower left, the marks and the score at the right.
import QtQuick
import Gostop
import Theme

PlayerMoneyScore {
    id: panel

    money: moneyLabel
    scoreText: scoreLabel
    scoreTextTag: TMPText_Tag { inputText: "{0}점"; tags: ["<size=170%>"] }
    effectAnimator: gains
    go: goMark
    bbuck: bbuckMark
    shake: shakeMark
    debugScore: debugScoreLabel
    debugUserRaceData: debugRaceLabel

    component Mark: Picture { width: 68; height: 68; detail: 1.5 }
    component Gain: SequentialAnimation {
        id: gain

        property Item mark

        PropertyAction { targets: [goMark, bbuckMark, shakeMark]; property: "scale"; value: 1 }
        NumberAnimation { target: gain.mark; property: "scale"; to: 1.9; duration: 140; easing.type: Easing.OutQuad }
        NumberAnimation { target: gain.mark; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBounce }
    }

    HudLabel {
        id: moneyLabel
        x: 24
        y: panel.height / 2
        width: marks.x - x - 8
        height: 54
        size: 40
        color: Theme.goldLight
    }
    Row {
        id: marks
        anchors { right: scoreWell.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 4

        Mark { id: goMark }
        Mark { id: bbuckMark }
        Mark { id: shakeMark }
    }
    Rectangle {
        id: scoreWell
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 128
        height: 96
        radius: 18
        color: scoreLabel.visible ? Theme.lacquer : Theme.lightDim
        border { width: 2; color: scoreLabel.visible ? Theme.goldLight : Theme.inkSoft }

        HudLabel { anchors.centerIn: parent; visible: !scoreLabel.visible; text: "점수"; size: 34; opacity: 0.4 }
        HudLabel { id: scoreLabel; anchors.centerIn: parent; tags: true; size: 34 }
    }
    // The developer readouts straddle the lower edge, clear of the name and the money; the top bar would hide the upper one.
    Row {
        x: 24
        y: panel.height - 8
        spacing: 8

        DebugLabel { id: debugScoreLabel }
        DebugLabel { id: debugRaceLabel }
    }

    Animator {
        id: gains

        AnimatorState { name: "Go"; Gain { mark: goMark } }
        AnimatorState { name: "Bbuck"; Gain { mark: bbuckMark } }
        AnimatorState { name: "Shake"; Gain { mark: shakeMark } }
    }
}
