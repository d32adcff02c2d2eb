// The notices that show cards: a choice on the floor, four of a month, a shake and the September animal.
#pragma once

#include "Game/InGame/notices/NotiPopupBase.h"
#include "Game/InGame/notices/NoticeCard.h"

#include <array>

// Which of two floor cards of one month to take.
class ChoiceEatPopup : public NotiPopupBase {
    Q_OBJECT
    BINDING_LIST(NoticeCard, cards)

public:
    using SelectCardCallBack = std::function<void(Gostop::CARD_INDEX)>;

    void SetPopup(const Gostop::Card& cardInfo1, const Gostop::Card& cardInfo2, SelectCardCallBack result);
    // 1 is the first card, anything else the second.
    Q_INVOKABLE void SelectCard(int cardIndex);
    // Drops the callback, and with it whatever waits for the choice.
    void Close() override;

private:
    Gostop::CARD_INDEX m_card1Index = Gostop::CARD_INDEX::NONE;
    Gostop::CARD_INDEX m_card2Index = Gostop::CARD_INDEX::NONE;
    SelectCardCallBack m_selectCardCallBack;
};

// Four cards of a month in one hand.
class ChoiceFourCardPopup : public NotiPopupBase {
    Q_OBJECT
    BINDING_LIST(NoticeCard, cards)

public:
    void SetPopup(Gostop::CARD_INDEX card1Index, Gostop::CARD_INDEX card2Index, Gostop::CARD_INDEX card3Index,
                  Gostop::CARD_INDEX card4Index);
    // True plays on; false takes the win.
    Q_INVOKABLE void OnChoiceFourCard(bool go);
};

// The fours of a month that both hands were dealt, which make the deal a draw.
class BothFourCardPopup : public NotiPopupBase {
    Q_OBJECT
    BINDING_LIST(NoticeCard, myCards)
    BINDING_LIST(NoticeCard, otherCards)

public:
    using Four = std::array<Gostop::CARD_INDEX, 4>;

    void SetPopup(const Four& mine, const Four& others);
};

// The three or four cards of a shake.
class ShakePopup : public NotiPopupBase {
    Q_OBJECT
    BINDING_LIST(NoticeCard, cards)

public:
    // A shake of three has a NONE card as its fourth.
    void SetPopup(const Gostop::Card& cardInfo1, const Gostop::Card& cardInfo2, const Gostop::Card& cardInfo3,
                  const Gostop::Card& cardInfo4);
    Q_INVOKABLE void OnShakePopup(bool shake);
};

// Whether the September animal is to count as double junk.
class GukjinMovePopup : public NotiPopupBase {
    Q_OBJECT
    BINDING(QQuickItem*, tip)

public:
    void SetPopup(bool showTip) { m_tip->setVisible(showTip); }
    Q_INVOKABLE void OnGukjinMove(bool move);
};
