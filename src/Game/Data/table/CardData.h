// The table's copy of the 62 cards. It is filled only from engine messages, and each parse ends by notifying the
// listeners.
#pragma once

#include "engine/Card.h"
#include "engine/Json.h"
#include "framework/util/ValueChanged.h"

#include <string_view>
#include <vector>

class CardData : public ValueChanged<CardData> {
public:
    // In draw order right after the shuffle. Each change then lands at its card's index, and since the engine sends
    // every card as play starts, the list is in index order from there on.
    std::vector<Gostop::Card> CardList;

    // NTF_CARD_SHUFFLE.
    void ParseCardList(const Gostop::JsonDictionary& json);
    // The two deals and NTF_CARD_ICON. Returns the changed cards in the message's order.
    std::vector<Gostop::Card> ParseChangedCardList(const Gostop::JsonDictionary& json);
    // RES_CARD_SELECT. A refusal carries no cards.
    void ParseSelectCardList(const Gostop::JsonDictionary& json);
    // The card of NTF_CARD_GUKJIN_MOVE.
    void ParseGukjinCard(const Gostop::JsonDictionary& cardJson);

private:
    void Store(const Gostop::Card& card);
};
