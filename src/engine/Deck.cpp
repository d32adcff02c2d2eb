/*
 * Answers questions about a pile by walking its cards in order. The pile holds pointers to cards
 * that live elsewhere, so a change to a card shows in the next answer.
 */
#include "engine/Deck.h"

#include "engine/GostopRandom.h"

namespace Gostop {

CardRefs Deck::CardsOf(CARD_MONTH month) const {
    CardRefs found;
    // Bonus and dummy cards report NONE as their month, so without this test they would match.
    if (month != CARD_MONTH::NONE)
        std::ranges::copy_if(m_cards, std::back_inserter(found), [&](Card* card) { return card->Month() == month; });
    return found;
}

CardRefs Deck::BonusCards() const {
    CardRefs found;
    std::ranges::copy_if(m_cards, std::back_inserter(found), &Card::Bonus);
    return found;
}

int Deck::GetCount(CARD_MONTH month) const {
    return month == CARD_MONTH::NONE ? 0 : static_cast<int>(std::ranges::count(m_cards, month, &Card::Month));
}

int Deck::PeeValue() const {
    int sum = 0;
    for (const Card* card : m_cards)
        sum += card->PeeValue();
    return sum;
}

// With the flags joined, one HasFlag test for GODORI_1, GODORI_2 and GODORI_3 together tells
// whether the pile holds the whole set, whichever cards bring them.
CardProperty Deck::DeckCardProperty() const {
    CardProperty all = CardProperty::NONE;
    for (const Card* card : m_cards)
        all |= card->Properties();
    return all;
}

void Deck::ShuffleCardList() {
    GostopUtil::Shuffle(m_cards);
}

JsonDictionary Deck::ToJson() const {
    return {{"deck_index", EnumName(m_index)},
            {"card_list", ToJsonList(m_cards)},
            {"deck_card_property", EnumName(DeckCardProperty())}};
}

} // namespace Gostop
