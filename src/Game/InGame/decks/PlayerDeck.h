// One side of the table: a hand and four capture piles. Its own list holds the cards of all five.
#pragma once

#include "Game/InGame/decks/EatDeck.h"
#include "Game/InGame/decks/HandDeck.h"

#include <array>

class PlayerDeck : public DeckBase {
    Q_OBJECT
    BINDING(AlignedEatDeck*, capDeck)
    BINDING(AlignedEatDeck*, tenDeck)
    BINDING(AlignedEatDeck*, teeDeck)
    BINDING(AlignedEatDeck*, peeDeck)
    BINDING(HandDeck*, handDeck)
    BINDING(EatDeck*, eatDeck)

public:
    AlignedEatDeck& capDeck() const { return *m_capDeck; }
    AlignedEatDeck& tenDeck() const { return *m_tenDeck; }
    AlignedEatDeck& teeDeck() const { return *m_teeDeck; }
    AlignedEatDeck& peeDeck() const { return *m_peeDeck; }
    HandDeck& handDeck() const { return *m_handDeck; }

    // The hand or capture pile of this side for one of either side; null for any other pile.
    DeckBase* PileFor(Gostop::DECK_INDEX deckIndex) const;
    // Brights, ribbons, animals, then junk.
    std::vector<Card*> GetEatCardList() const;

    void Clear() override;
    // Both go by the card's records: it leaves the pile of the old one and joins the pile of the new one.
    void PopCard(Card* card) override;
    Host::Task<> AddCardAsync(Card* card) override;
    Host::Task<> AddBombCardAsync(Card* card);

    Host::Task<> AlignHandDeck() { return m_handDeck->AlignDeck(); }
    // Lays out the hand and the four piles together.
    Host::Task<> RepositionCardsAsync();
    void SetTurn() { m_handDeck->OnTurn(); }

private:
    std::array<AlignedEatDeck*, 4> EatPiles() const { return {m_capDeck, m_teeDeck, m_tenDeck, m_peeDeck}; }
};
