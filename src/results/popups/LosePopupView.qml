// The popup of a lost game.
import QtQuick
import Gostop
import Theme
import "../badges"
import "../effects"

ResultPopup_Lose {
    id: lose

    readonly property alias toolTip: tip

    visible: false
    bgColor: "#d9050a1e"
    title: sheet.title
    moneyPerpoint: board.stake
    modifyMoney: board.money
    scoreSimple: board.simple
    scoreDetail: board.detail
    btnScoreSimple: board.toSimple
    btnScoreDetail: board.toDetail
    resultPopupAnimation: opening
    cancelGameCost: buttons.cost
    buttonAd: buttons.adButton
    resultPopupBadge: holder
    badgeSuperLose: superLose
    badgeBestLose: bestLose
    badgeLosingStreak: streak

    ResultPopupAnimation {
        id: opening
        animator: flourish

        Animator {
            id: flourish
            initial: "Idle"

            AnimatorState { name: "Idle" }
            AnimatorState { name: "Gobak" }
        }
    }
    ResultSheet {
        id: sheet
        crest: "Results/crest_lose"
        ribbon: "Results/ribbon_lose"
        title.look: "blue"
        isLit: false
        onArrived: opening.OnPopupAnimationFinish()
        overlay: Stamp { x: 630; y: -230; width: 300; rotation: 12; delay: 500; source: "Results/stamp_gobak"; visible: flourish.current === "Gobak" }

        ResultPopupBadge {
            id: holder
            width: parent.width
            height: superLose.visible || bestLose.visible || streak.visible ? 210 : 0
            animator: arrival
            badges: [superLose, bestLose, streak]

            BadgeEntrance { id: arrival; count: holder.badgeCount; delay: 400 }
            Row {
                anchors.centerIn: parent
                spacing: 28

                ResultBadge_Text {
                    id: superLose
                    width: big.width; height: width; scale: arrival.scaleOf(Positioner.index)
                    text: big.label

                    Medal { id: big; look: "dusk" }
                }
                ResultBadge_Text {
                    id: bestLose
                    width: worst.width; height: width; scale: arrival.scaleOf(Positioner.index)
                    text: worst.label

                    Medal { id: worst; look: "dusk" }
                }
                ResultBadge_LosingStreak {
                    id: streak
                    width: run.width; height: width; scale: arrival.scaleOf(Positioner.index)
                    number: run.label

                    Medal { id: run; look: "dusk"; label.font.pixelSize: Theme.headingSize }
                }
            }
        }
        ScoreBoard { id: board; width: parent.width; moneyLook: "blue"; onToggled: lose.OnScoreViewToggle() }
        Panel {
            width: parent.width
            height: 260
            look: "inset"

            BodyText { width: parent.width; height: 110; text: "이번 판을 없던 일로!"; font.pixelSize: Theme.largeSize }
            OfferButtons { id: buttons; action: "무효"; onPaid: lose.OnMoney(); onWatched: lose.OnVideo() }
        }
        OfferTip { id: tip; width: parent.width; text: "판을 무효로 하면 잃은 돈을 모두 돌려받아요!" }
        NextButton { onClicked: lose.OnNext() }
    }
}
