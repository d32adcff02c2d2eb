// The opponent's hand, and the base of the player's: a row of slots, each the parent of one card.
#pragma once

#include "Game/InGame/decks/DeckBase.h"

class SubDeck;

class HandDeck : public DeckBase {
    Q_OBJECT
    // The slots, in the order in which they are filled.
    BINDING_LIST(QQuickItem, handCardList)

public:
    Host::Task<> AddCardAsync(Card* card) override;
    std::vector<DeckTiming> Timings() override;

    // For the dummies that a bomb leaves in the hand.
    virtual Host::Task<> AddBombCardAsync(Card* card);
    // Closes the gaps, all cards at once. Throws when there are more cards than slots.
    virtual Host::Task<> AlignDeck();
    virtual void OnTurn() {}
    // Raises a card that is about to be played.
    virtual Host::Task<> SelectCard(Card* card, SubDeck& floor);

protected:
    void OnStart() override;
    virtual Host::Task<> MoveCard(QQuickItem* slot, Card* card);

    const QList<QQuickItem*>& GetHandCardList() const { return m_handCardList; }
    // The first slot that no card has reached yet, or else the last.
    QQuickItem* GetHandCardByNewCardAdd() const;

    CardAnimationConst m_mainDeckToHandAnimationConst;
    CardAnimationConst m_selectCardScaleAnimationConst;

private:
    CardAnimationConst m_moveInHandAnimationConst;
    CardAnimationConst m_bombCardAddAnimationConst;
};
