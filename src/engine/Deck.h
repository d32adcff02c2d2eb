// One pile: an ordered list of the running game's cards. The front of the draw pile is its top.
#pragma once

#include "engine/Card.h"

namespace Gostop {

class Deck {
public:
    explicit Deck(DECK_INDEX index) : m_index(index) {}

    DECK_INDEX DeckIndex() const { return m_index; }
    int Count() const { return static_cast<int>(m_cards.size()); }
    // The live list. Whoever moves cards while walking a pile walks a copy, such as the next two give.
    const CardRefs& CardList() const { return m_cards; }
    // In pile order. Bonus and dummy cards have no month, so asking for NONE finds nothing.
    CardRefs CardsOf(CARD_MONTH month) const;
    CardRefs BonusCards() const;
    int GetCount(CARD_MONTH month) const;
    // What the cards count as junk.
    int PeeValue() const;
    // The properties of all its cards together.
    CardProperty DeckCardProperty() const;

    void AddCard(Card& card) { m_cards.push_back(&card); }
    bool RemoveCard(const Card& card) { return std::erase(m_cards, &card) > 0; }
    void ClearCardList() { m_cards.clear(); }
    void ShuffleCardList();

    JsonDictionary ToJson() const;
    std::string ToString() const { return ToJson().ToString(); }

private:
    DECK_INDEX m_index;
    CardRefs m_cards;
};

} // namespace Gostop
