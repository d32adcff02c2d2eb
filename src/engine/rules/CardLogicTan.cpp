/*
 * Lays out the draw pile from a list of card indices sent as JSON. DealOrder checks the list and
 * completes it to the full set of playing cards; SetCardTan then rebuilds those cards in that
 * order. The bonus card test of CardLogicShuffle is not applied here.
 */
#include "engine/rules/CardLogicTan.h"

#include "engine/GostopRandom.h"
#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/CardUtil.h"
#include "engine/rules/DeckLogic.h"

#include <numeric>

namespace Gostop::CardLogicTan {

namespace {

std::vector<int> DealOrder(const JsonList& list) {
    std::vector<int> order;
    std::vector<int> leftOut(kPlayingCardCount);
    std::iota(leftOut.begin(), leftOut.end(), 0);
    for (const JsonDictionary& item : list.Items()) {
        order.push_back(CardUtil::ReadPlayingCardIndex(item, "index"));
        // An index is erased from leftOut when first listed, so erasing nothing means a repeat: in
        // 7, 7 the second one throws.
        if (std::erase(leftOut, order.back()) == 0)
            throw JsonError(fmt::format("card {0} is listed twice", order.back()));
    }
    GostopUtil::Shuffle(leftOut);
    order.insert(order.end(), leftOut.begin(), leftOut.end());
    return order;
}

} // namespace

bool SetCardTan(const JsonDictionary& json) {
    const auto list = json.GetList("card_list");
    if (!list || list->empty()) {
        LogicLog::LogWarn("CardSet. Fail. jsoncardlist is NULL or Count is ZERO.");
        return false;
    }
    const std::vector<int> order = DealOrder(*list);
    Deck& pile = HouseData::GetDeck(DECK_INDEX::MAIN);
    pile.ClearCardList();
    // The new cards start in no pile, so the old pile is cleared beforehand. Other piles are not
    // cleared and should hold no playing cards at this point.
    for (const int index : order)
        DeckLogic::MoveToDeck(HouseData::CardArray[index] = Card(index), DECK_INDEX::MAIN);
    LogicLog::LogDebug("CardSet.Success. mainDeck: {0}", pile);
    return true;
}

} // namespace Gostop::CardLogicTan
