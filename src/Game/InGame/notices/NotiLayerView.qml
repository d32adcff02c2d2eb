// The table's fourteen notices and questions.
import QtQuick
import Gostop
import "views"

NotiLayer {
    readonly property int cardBack: 62

    choiceEatPopup: choiceEat
    choiceEatWaitPopup: choiceEatWait
    fourCardChoicePopup: fourCardChoice
    fourCardOtherChoicePopup: fourCardOther
    fourCardSubPopup: fourCardSub
    fourCardBothPopup: fourCardBoth
    gukjinMovePopup: gukjinMove
    gukjinMoveWaitPopup: gukjinMoveWait
    shakeAskPopup: shakeAsk
    shakeNotiPopup: shakeNoti
    gostopPopup: gostop
    gostopWaitPopup: gostopWait
    bbuckPopup: bbuck
    missionSuccessPopup: missionSuccess

    ChoiceEatPopupView { id: choiceEat }
    PlainNoticeView {
        id: choiceEatWait
        waits: true
        title: "패 고르는 중"
        text: "상대방이 먹을 패를 고르고 있어요."
        cards: [cardBack, cardBack]
    }
    FourCardPopupView { id: fourCardChoice; asks: true }
    FourCardPopupView { id: fourCardOther }
    FourCardPopupView { id: fourCardSub; title: "바닥 총통!"; text: "바닥에 같은 달 네 장이 깔렸어요.\n이번 판은 무승부예요." }
    BothFourCardPopupView { id: fourCardBoth }
    GukjinMovePopupView { id: gukjinMove }
    PlainNoticeView { id: gukjinMoveWait; waits: true; title: "열끗? 쌍피?"; text: "상대방이 국진을 쓸 곳을 정하고 있어요."; cards: [32] }
    ShakePopupView { id: shakeAsk; asks: true }
    ShakePopupView { id: shakeNoti }
    GostopPopupView { id: gostop }
    GostopWaitPopupView { id: gostopWait }
    BBuckPopupView { id: bbuck }
    MissionSuccessPopupView { id: missionSuccess }
}
