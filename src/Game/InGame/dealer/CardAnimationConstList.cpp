/*
 * Writes and reads the decks' timing records through one list of where they lie, so that both
 * directions agree on the places. Decks builds that list, ToJson copies the records out along it,
 * and Set walks it again to fill them in.
 */
#include "Game/InGame/dealer/CardAnimationConstList.h"

using Gostop::JsonDictionary;

namespace {

// An empty key gives the parent itself, which is how MainDeck, having no group, finds its records
// right in its block. An absent parent stays absent, so a missing block reaches the records as an
// empty optional.
std::optional<JsonDictionary> Child(const std::optional<JsonDictionary>& parent, std::string_view key) {
    return parent && !key.empty() ? parent->GetDictionary(key) : parent;
}

} // namespace

std::vector<CardAnimationConstList::Entry> CardAnimationConstList::Decks(const DealerAnimationController& table) {
    std::vector<Entry> decks{{"MainDeck", "", &table.mainDeck()}, {"SubDeck", "", &table.subDeck()}};
    for (const auto& [block, side] : {std::pair{"OtherDeck", &table.otherDeck()}, {"MyDeck", &table.myDeck()}})
        decks.insert(decks.end(), {{block, "Cap", &side->capDeck()},
                                   {block, "Ten", &side->tenDeck()},
                                   {block, "Tee", &side->teeDeck()},
                                   {block, "Pee", &side->peeDeck()},
                                   {block, "Hand", &side->handDeck()}});
    return decks;
}

JsonDictionary CardAnimationConstList::ToJson(const DealerAnimationController& table) {
    JsonDictionary json;
    for (const auto& [block, group, deck] : Decks(table)) {
        JsonDictionary records;
        for (const DeckTiming& timing : deck->Timings())
            records[timing.key] = timing.record->ToJson();
        // The first group of a side creates the block and the later ones find it, since emplace
        // leaves an existing key alone: Cap makes "OtherDeck", and Ten joins it.
        if (group.empty())
            json[block] = records;
        else
            json.emplace(block, boost::json::object()).first->value().as_object()[group] = records;
    }
    return json;
}

void CardAnimationConstList::Set(const DealerAnimationController& table, const JsonDictionary& json) {
    for (const auto& [block, group, deck] : Decks(table)) {
        const std::optional<JsonDictionary> records = Child(json.GetDictionary(block), group);
        for (const DeckTiming& timing : deck->Timings())
            timing.record->Set(Child(records, timing.key));
    }
}
