// The player's hand: face up, sorted by month, and playable by touch.
#pragma once

#include "Game/InGame/decks/CardEvent.h"
#include "Game/InGame/decks/HandDeck.h"

class MyHandDeck : public HandDeck {
    Q_OBJECT
    // Whether the first slot is the leftmost or the rightmost.
    SHOWN(bool, isLeftAligned)

public:
    CardAnimationConst pressCardAnimationConst;
    CardAnimationConst restoreCardAnimationConst;

    void Clear() override;
    void PopCard(Card* card) override;
    Host::Task<> AddCardAsync(Card* card) override;
    std::vector<DeckTiming> Timings() override;

    Host::Task<> AddBombCardAsync(Card* card) override;
    Host::Task<> AlignDeck() override;
    void OnTurn() override { HandTouchEnable(true); }
    Host::Task<> SelectCard(Card* card, SubDeck& floor) override;

    void HandTouchEnable(bool enable);
    // While held, the hand takes no tap, and it is as playable as it was asked to be when it is let go.
    void Hold(bool isHeld);
    void SetDeckLayoutAlign(bool left) { m_isLeftAligned = left; }

    const std::vector<CardEvent*>& Slots() const { return m_slots; }
    // Null when the point lies outside the hand.
    CardEvent* SlotAt(QPointF scenePoint) const;

private:
    void OnCreate() override;
    void OnStart() override;
    Host::Task<> MoveCard(QQuickItem* slot, Card* card) override;
    CardEvent* SlotOf(const Card* card) const;
    void Unlink(const Card* card);

    std::vector<CardEvent*> m_slots;
    bool m_isTouchWanted = false;
    bool m_isHeld = false;
    CardAnimationConst m_rotateCardInHandAnimationConst;
};
