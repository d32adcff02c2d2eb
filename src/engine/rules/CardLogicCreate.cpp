/*
 * Fills the game's card array and lends dummies from the DEFAULT pile, to which CardDeleteBomb
 * returns them.
 */
#include "engine/rules/CardLogicCreate.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/DeckLogic.h"

namespace Gostop::CardLogicCreate {

CardRefs CardCreate() {
    LogicLog::LogVerb("화투패 생성 / CardCreate");
    CardRefs cards;
    // Each card is built in the slot of its own index, which is where CardUtil::FindCard looks for
    // it.
    for (int index = 0; index < kCardCount; ++index)
        cards.push_back(&(HouseData::CardArray[index] = Card(index)));
    return cards;
}

Card* CardCreateBomb() {
    LogicLog::LogDebug("공갈패 생성 / CardCreateBomb");
    const CardRefs& store = HouseData::GetDeck(DECK_INDEX::DEFAULT).CardList();
    const auto dummy = std::ranges::find_if(store, &Card::Bomb);
    if (dummy == store.end()) {
        LogicLog::LogCrit("기본덱에 공갈패가 없음 / No More Bomb Card in Default Deck.");
        return nullptr;
    }
    (*dummy)->SetOpen(true);
    // The dummy still lies in the store, so a second call before the caller moves it returns the
    // same card.
    return *dummy;
}

void CardDeleteBomb(Card& bomb) {
    LogicLog::LogDebug("공갈패 삭제 / CardDeleteBomb bomb: {0}", bomb);
    DeckLogic::MoveToDeck(bomb, DECK_INDEX::DEFAULT);
}

} // namespace Gostop::CardLogicCreate
