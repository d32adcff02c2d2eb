// The timing records of all the table's decks as one JSON object: the form of assets/CardAnimationConstList.json.
#pragma once

#include "Game/InGame/dealer/DealerAnimationController.h"

class CardAnimationConstList {
public:
    // A deck that holds records, and where they lie in the object: in a block, or in a group of a side's block.
    struct Entry {
        std::string_view block;
        std::string_view group;
        DeckBase* deck;
    };

    static std::vector<Entry> Decks(const DealerAnimationController& table);

    static Gostop::JsonDictionary ToJson(const DealerAnimationController& table);
    // A record that is missing is logged and keeps its values. Throws Gostop::JsonError at one that cannot be read.
    static void Set(const DealerAnimationController& table, const Gostop::JsonDictionary& json);
};
