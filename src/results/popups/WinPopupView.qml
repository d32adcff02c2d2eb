// The popup of a won game. A big win wears a crown and royal purple.
import QtQuick
import Gostop
import Theme
import "../badges"
import "../effects"

ResultPopup_Win {
    id: win

    readonly property alias toolTip: tip
    readonly property alias badgeAnchor: badgeRow

    component NoOffer: ResultPopupMultipleButton {
        property alias headline: headlineLabel.text
        default property alias notes: lines.data

        height: lines.height + 64

        data: [
            Panel { anchors.fill: parent; look: "inset" },
            Column {
                id: lines
                y: 32
                width: parent.width
                spacing: 14

                BodyText { id: headlineLabel; width: parent.width; color: Theme.lacquer; font.pixelSize: Theme.largeSize }
            }
        ]
    }
    component Note: BodyText { width: parent.width; color: Theme.inkSoft; font.pixelSize: Theme.smallSize }

    visible: false
    title: sheet.title
    moneyPerpoint: board.stake
    modifyMoney: board.money
    moneyAnim: board.money
    scoreSimple: board.simple
    scoreDetail: board.detail
    btnScoreSimple: board.toSimple
    btnScoreDetail: board.toDetail
    resultPopupAnimation: opening
    multipleSprite: [2, 4, 8].map(step => "SpriteAtlas/Common/UI_Common/txt_x" + step)
    badgeBestScore: bestScore
    badgeSuperWin: superWin
    badgeWinningStreak: streak
    multipleButtonNoraml: raise
    multipleButtonContinue0: keep
    multipleButtonContinue1: keepLast
    multipleButtonOtherAllIn: allIn
    multipleButtonMax: atMost
    multipleExceededText: exceeded

    ResultPopupAnimation { id: opening }

    // The code moves these into the holder's places.
    ResultBadge_Text {
        id: bestScore
        width: best.width; height: width; visible: false
        text: best.label

        Medal { id: best; look: "red" }
    }
    ResultBadge_Text {
        id: superWin
        width: big.width; height: width; visible: false
        text: big.label

        Medal { id: big; look: "purple" }
    }
    ResultBadge_WinningStreak {
        id: streak
        width: run.width; height: width; visible: false
        number: wins

        Medal { id: run; look: "blue"; label.taggedText: "연승"; label.anchors.verticalCenterOffset: 46 }
        DisplayText { id: wins; x: 33; y: 30; width: 150; height: 110; size: 84 }
    }

    ResultSheet {
        id: sheet
        crest: "Results/crest_win"
        ribbon: win.isBigWin ? "Results/ribbon_big_win" : "Results/ribbon_win"
        onArrived: opening.OnPopupAnimationFinish()
        overlay: [
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -sheet.crestHeight - 130; width: 220; height: 220
                visible: win.isBigWin
                source: "Effect/Sprites/crown"
            },
            Firework { x: sheet.width / 2; y: -60; reach: 560; count: 22; sparkSize: 80; delay: 200 },
            Firework {
                x: sheet.width / 2; y: board.parent.y + board.y + 160
                source: "Effect/Sprites/coin"; color: "white"; reach: 600; count: 18; delay: 520
            }
        ]

        Item { id: badgeRow; width: parent.width; height: bestScore.visible || superWin.visible || streak.visible ? 210 : 0 }
        ScoreBoard { id: board; width: parent.width; onToggled: win.OnScoreViewToggle() }
        MultiplierOffer { id: raise; width: parent.width; popup: win; lead: "다음 판 판돈"; action: "도전" }
        MultiplierOffer { id: keep; width: parent.width; popup: win; lead: "한 판 더"; action: "이어서" }
        MultiplierOffer { id: keepLast; width: parent.width; popup: win; lead: "마지막 한 판"; action: "이어서" }
        NoOffer {
            id: allIn
            width: parent.width
            headline: "상대를 올인시켰어요!"

            Note { text: "레벨이 오르고 새 상대가 찾아와요." }
        }
        NoOffer {
            id: atMost
            width: parent.width
            headline: "최고 배수로 끝까지 이겼어요!"

            Note { text: "다음 판은 기본 판돈으로 시작해요." }
            Note { id: exceeded; text: "광고를 봐도 더는 이어갈 수 없어요." }
        }
        OfferTip { id: tip; width: parent.width; text: "포인트로 다음 판 판돈을 키울 수 있어요!" }
        NextButton { onClicked: win.OnNext() }
    }
}
