/*
 * Shuffles the draw pile until IsWellShuffled accepts it, testing positions with the same
 * DeckOfPosition that the deal uses.
 */
#include "engine/rules/CardLogicShuffle.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/CardLogicDeal.h"

namespace Gostop::CardLogicShuffle {

bool IsWellShuffled(const CardRefs& pile) {
    int bonusOnFloor = 0;
    // The floor gets positions 0 to 3 and 14 to 17, whoever leads.
    for (int position = 0; position < CardLogicDeal::kDealtCount; ++position)
        if (CardLogicDeal::DeckOfPosition(position, HouseData::UserPhase) == DECK_INDEX::SUB && pile[position]->Bonus())
            ++bonusOnFloor;
    // Position 28 is the first card left after the deal, so CardDealSecond draws it to replace a
    // bonus card on the floor.
    const bool isReplacementBonus = pile[CardLogicDeal::kDealtCount]->Bonus();
    return !pile.back()->Bonus() && (bonusOnFloor == 0 || (bonusOnFloor == 1 && !isReplacementBonus));
}

void CardShuffle() {
    Deck& pile = HouseData::GetDeck(DECK_INDEX::MAIN);
    // There is no limit on tries, so the pile must have more than 28 cards and some order that
    // passes.
    do
        pile.ShuffleCardList();
    while (!IsWellShuffled(pile.CardList()));
    LogicLog::LogVerb("패섞기 잘됨 / CardShuffle. Shuffle Well done. {0}", pile);
}

} // namespace Gostop::CardLogicShuffle
