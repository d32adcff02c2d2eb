// The result screen, from the bottom up.
import QtQuick
import Gostop
import Theme
import "../Game/InGame"
import "effects"
import "popups"

ResultLayer {
    id: results

    component CornerButton: IconButton {
        property alias text: caption.text

        anchors { bottom: parent.bottom; margins: 24; bottomMargin: 48 }
        width: 108
        visible: false

        QuickButtonSound {}
        DisplayText { id: caption; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom } size: Theme.captionSize; look: "white" }
    }

    alphaGroup: results
    popupBG: dim
    popupBegin: begin
    popupEnd: end
    resultPopupWin: win
    resultPopupBigWin: bigWin
    resultPopupLose: lose
    resultPopupDraw: draw
    resultPopupRevive: revive
    resultPopupLevelUp: levelUp
    resultPopupReviveSuccess: revived
    commonWinEffect: petals
    bigWinEffects: [coins, fireworks]
    bigLoseBackgroundEffect_1: rain
    bigLoseBackgroundEffect_2: storm
    allInMine: myMark
    allInOther: otherMark
    buttonExit: exit
    buttonShare: share
    winToolTip: win.toolTip
    loseToolTip: lose.toolTip
    effectLevelUp: levelFlash
    effectEnemyNameChange: nameFlash

    Stamp { id: myMark; x: table.myEffect.x - width / 2; y: table.myCaptures.y + 20; source: "Results/stamp_all_in" }
    Stamp { id: otherMark; x: table.otherEffect.x - width / 2; y: table.otherCaptures.y + 20; source: "Results/stamp_all_in" }

    // The top bar stays clear: the points arrive there, and its menu can be opened. The bands beside the table darken
    // with it.
    ResultPopupBG {
        id: dim
        anchors { fill: parent; topMargin: table.topBar.bottom }
        visible: false

        Overhang {
            id: dimReach

            Rectangle { anchors.fill: parent; color: dim.color }
        }
    }
    // Where the popups' light, coins and rain may go: under the dim, over the bands beside the table too.
    Item { id: stage; x: dim.x + dimReach.x; y: dim.y; width: dimReach.width; height: dim.height; visible: false }

    Item { id: begin }

    WinPopupView { id: win; anchors.fill: stage; clip: true }
    // The heavier effects play behind their popup's sheet, where they hide none of its figures.
    WinPopupView {
        id: bigWin
        anchors.fill: stage
        clip: true
        isBigWin: true
        bgColor: "#d91c0630"

        Shower {
            id: coins
            z: -1; anchors.fill: parent; visible: false
            source: "Effect/Sprites/coin"; count: 44; pieceSize: Qt.size(110, 110); fallTime: 1700; rounds: 4; drift: 80
        }
        Item {
            id: fireworks
            z: -1; anchors.centerIn: parent; width: results.width; height: parent.height; visible: false

            Firework { x: 170; y: 330; color: "#ff8fb0"; delay: 100; bursts: 5 }
            Firework { x: 910; y: 280; color: Theme.blueLight; delay: 450; bursts: 4 }
            Firework { x: 540; y: parent.height - 240; reach: 380; count: 20; delay: 800; bursts: 3 }
        }
    }
    LosePopupView {
        id: lose
        anchors.fill: stage
        clip: true

        Shower {
            id: rain
            z: -1; anchors.fill: parent; visible: false; opacity: 0.7
            source: "Effect/Sprites/drop"; count: 40; pieceSize: Qt.size(22, 70); fallTime: 900; rounds: 8; drift: 0; spin: 0
        }
        Storm { id: storm; z: -1; anchors.fill: parent; visible: false }
    }
    DrawPopupView { id: draw; anchors.fill: dim }
    RevivePopupView { id: revive; anchors.fill: parent }
    ResultPopup_LevelUp {
        id: levelUp
        anchors.fill: parent
        visible: false
        bgColor: "#a6000818"

        Cheer {
            word: "Results/cheer_level_up"
            caption: "새로운 상대가 찾아왔어요"
            light: Theme.blueLight
            spark: "Results/star"

            Item { id: medalAnchor; anchors.fill: parent }
        }
    }
    ResultPopup_ReviveSuccess {
        id: revived
        anchors.fill: parent
        visible: false

        Dim {}
        Cheer {
            word: "Results/cheer_revive"
            caption: "주머니가 다시 두둑해졌어요"
            spark: "Effect/Sprites/coin"

            Picture { anchors.fill: parent; source: "Results/purse" }
        }
    }

    Item { id: end }

    // They fall behind the sheet of the win, so that none covers its figures.
    Shower {
        id: petals
        parent: bigWin.visible ? bigWin : win
        z: -1
        anchors.fill: parent
        visible: false
        source: "Effect/Sprites/petal"
        colors: ["#ff8fb0", "#ffd1df", Theme.goldLight, "#ff6f91"]
        count: 22
        // The last has landed by seven seconds, so that the win keeps still while the player reads it.
        fallTime: 2400
    }

    CornerButton { id: exit; objectName: "resultExit"; anchors.left: parent.left; look: "red"; icon: "Results/icon_exit"; text: "나가기"; onClicked: results.OnExit() }
    CornerButton { id: share; objectName: "resultShare"; anchors.right: parent.right; icon: "Results/icon_share"; text: "공유"; onClicked: results.OnShare() }

    Flash { id: levelFlash; width: 300; height: 300 }
    Flash { id: nameFlash; width: 640; height: 260 }

    TableLayout { id: table }
    EveryEdition { path: "Results/WinBadgeHolder"; anchor: win.badgeAnchor; onLoaded: instance => win.RuntimeLoadWinEvent(instance) }
    EveryEdition { path: "Results/WinBadgeHolder"; anchor: bigWin.badgeAnchor; onLoaded: instance => bigWin.RuntimeLoadWinEvent(instance) }
    EveryEdition { path: "Results/BigLevelView"; anchor: medalAnchor; onLoaded: instance => levelUp.LoadFinish(instance) }
}
