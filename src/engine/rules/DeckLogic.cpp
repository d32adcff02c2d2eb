/*
 * Fills the list of piles and moves cards between them. The capture and floor moves both go
 * through MoveToDeck, which takes a card out of the pile its DeckIndex names before adding it to
 * the next.
 */
#include "engine/rules/DeckLogic.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"

namespace Gostop::DeckLogic {

void DeckCreate(std::vector<Deck>& decklist) {
    decklist.clear();
    for (const auto& member : kEnumMembers<DECK_INDEX>)
        decklist.emplace_back(member.value);
}

bool MoveToDeck(Card& card, DECK_INDEX toDeck) {
    LogicLog::LogVerb("덱 이동 {0} -> {1} / MoveToDeck. toDeck: {1} card: {2} ", card.ToKor(), toDeck, card);
    Deck& from = HouseData::GetDeck(card.DeckIndex);
    // A card marked NONE lies in no pile, so nothing has to be removed first.
    if (card.DeckIndex != DECK_INDEX::NONE && !from.RemoveCard(card)) {
        LogicLog::LogWarn("MoveToDeck Fail. {0} is NOT in {1} {2}", card.ToKor(), card.DeckIndex, from);
        return false;
    }
    card.DeckIndex = toDeck;
    HouseData::GetDeck(toDeck).AddCard(card);
    return true;
}

void MoveToEatDeck(Card& card, USER_PHASE eatUser) {
    MoveToDeck(card, EatDeckOf(eatUser, card.Type()));
}

void MoveToFloorFaceUp(Card& card) {
    card.SetOpen(true);
    MoveToDeck(card, DECK_INDEX::SUB);
}

} // namespace Gostop::DeckLogic
