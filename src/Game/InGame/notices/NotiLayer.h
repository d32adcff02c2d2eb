// The table's layer of notices and questions. A question answers the rules engine itself, and a notice closes by
// itself; unless said otherwise, an opener's task completes when its popup has closed.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "Game/InGame/notices/CardPopups.h"
#include "Game/InGame/notices/MoneyPopups.h"

class NotiLayer : public InGameLayer<NotiLayer> {
    Q_OBJECT
    BINDING(ChoiceEatPopup*, choiceEatPopup)
    BINDING(NotiPopupBase*, choiceEatWaitPopup)
    BINDING(ChoiceFourCardPopup*, fourCardChoicePopup)
    BINDING(ChoiceFourCardPopup*, fourCardOtherChoicePopup)
    BINDING(ChoiceFourCardPopup*, fourCardSubPopup)
    BINDING(BothFourCardPopup*, fourCardBothPopup)
    BINDING(GukjinMovePopup*, gukjinMovePopup)
    BINDING(NotiPopupBase*, gukjinMoveWaitPopup)
    BINDING(ShakePopup*, shakeAskPopup)
    BINDING(ShakePopup*, shakeNotiPopup)
    BINDING(GostopPopup*, gostopPopup)
    BINDING(GostopWaitPopup*, gostopWaitPopup)
    BINDING(BBuckPopup*, bbuckPopup)
    BINDING(MissionSuccessPopup*, missionSuccessPopup)

public:
    // Gives the chosen card. Closed without a choice, it ends its waiter.
    Host::Task<Gostop::CARD_INDEX> OpenAsyncChoiceEatPopup(const Gostop::Card& card1, const Gostop::Card& card2);
    Host::Task<> OpenAsyncChoiceEatWaitPopup();

    Host::Task<> OpenAsyncChoiceFourCardPopup(Gostop::CARD_INDEX c1, Gostop::CARD_INDEX c2, Gostop::CARD_INDEX c3,
                                              Gostop::CARD_INDEX c4);
    Host::Task<> OpenAsyncOtherFourCardPopup(Gostop::CARD_INDEX c1, Gostop::CARD_INDEX c2, Gostop::CARD_INDEX c3,
                                             Gostop::CARD_INDEX c4);
    Host::Task<> OpenAsyncSubFourCardPopup();
    Host::Task<> OpenAsyncBothFourCardPopup();

    void OpenGukjinMovePopup(bool showTip);
    Host::Task<> OpenAsyncGukjinMoveWaitPopup();

    // A shake of three has a NONE card as its fourth.
    Host::Task<> OpenAsyncAskShakePopup(const Gostop::Card& card1, const Gostop::Card& card2, const Gostop::Card& card3,
                                        const Gostop::Card& card4);
    Host::Task<> OpenAsnycShakNotiPopup(Gostop::USER_PHASE userPhase, const Gostop::Card& card1,
                                        const Gostop::Card& card2, const Gostop::Card& card3,
                                        const Gostop::Card& card4);

    void OpenGostopPopup(std::int64_t stopMoney, std::int64_t goCount, bool isAllin);
    Host::Task<> OpenAsyncGostopWaitPopup(std::int64_t stopMoney);

    Host::Task<> OpenAsyncBBuckPopup(Gostop::USER_PHASE user, int bbuckCount, std::int64_t bbuckMoney);
    // Also enters the money in the game's log.
    Host::Task<> OpenAsyncMissionSuccessPopup(Gostop::USER_PHASE user, std::int64_t money);

    // The questions that are put to the player; one that is visible waits for its answer.
    ChoiceEatPopup& FloorQuestion() const { return *m_choiceEatPopup; }
    ChoiceFourCardPopup& FourCardQuestion() const { return *m_fourCardChoicePopup; }
    GukjinMovePopup& GukjinQuestion() const { return *m_gukjinMovePopup; }
    ShakePopup& ShakeQuestion() const { return *m_shakeAskPopup; }
    GostopPopup& GostopQuestion() const { return *m_gostopPopup; }

    // Closes every popup, so whoever awaits a notice goes on at once.
    void Clear() override;
};
