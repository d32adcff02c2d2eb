/*
 * Looks for a complete month on the floor and in each hand, gathers the finds in one list and
 * names one type for them.
 */
#include "engine/rules/CardLogicFourCard.h"

#include "engine/HouseData.h"
#include "engine/rules/CardUtil.h"

namespace Gostop::CardLogicFourCard {

FourCard CheckFourCard() {
    CardRefs found;
    const auto holdsFour = [&](DECK_INDEX index) {
        const Deck& deck = HouseData::GetDeck(index);
        const auto first =
            std::ranges::find(deck.CardList(), 4, [&](const Card* card) { return deck.GetCount(card->Month()); });
        if (first == deck.CardList().end())
            return false;
        std::ranges::copy(deck.CardsOf((*first)->Month()), std::back_inserter(found));
        return true;
    };
    // The three calls run before a type is chosen, because each also adds its cards to `found`.
    const bool onFloor = holdsFour(DECK_INDEX::SUB);
    const bool mine = holdsFour(DECK_INDEX::MY_HAND);
    const bool others = holdsFour(DECK_INDEX::OTHER_HAND);

    using enum FOURCARD_TYPE;
    const FOURCARD_TYPE inHands = mine ? (others ? BOTH : MY) : (others ? OTHER : NONE);
    // The floor outranks the hands: with fours on the floor and in my hand the type is SUB, yet
    // the list holds eight cards.
    return {onFloor ? SUB : inHands, CardUtil::SortedByIndex(found)};
}

} // namespace Gostop::CardLogicFourCard
