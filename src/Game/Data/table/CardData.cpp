/*
 * Keeps a list of cards in step with the engine by parsing its JSON messages. The shuffle message
 * replaces the whole list, while the later ones go through Store, which overwrites one slot per
 * card. The shuffle therefore has to be parsed first, since Store never makes the list longer.
 */
#include "Game/Data/table/CardData.h"

#include "framework/log/Debug.h"

using namespace Gostop;

namespace {

// The bodies are long, so they are only turned into text for a line that will be written.
void LogBody(std::string_view parse, const JsonDictionary& json) {
    if (GostopLog::IsEnabled(LOGLEVEL::VERBOSE))
        Debug::LogVerb("{0} {1}", parse, json.ToString());
}

// A missing key gives an empty list, so the loops over it run zero times.
JsonList ListOf(const JsonDictionary& json, std::string_view key) {
    return json.GetList(key).value_or(JsonList());
}

} // namespace

void CardData::ParseCardList(const JsonDictionary& json) {
    LogBody("ParseCardList", json);
    // The decks are appended end to end, so old cards must go first. Decks of 3 and 2 cards fill
    // positions 0 to 2 and 3 to 4.
    CardList.clear();
    for (const JsonDictionary& deck : ListOf(json, "deck_list").Items())
        std::ranges::copy(Card::ParseList(ListOf(deck, "card_list")), std::back_inserter(CardList));
    NotifyChanged();
}

std::vector<Card> CardData::ParseChangedCardList(const JsonDictionary& json) {
    LogBody("ParseChangedCardList", json);
    std::vector<Card> changed = Card::ParseList(ListOf(json, "changed_card_list"));
    for (const Card& card : changed)
        Store(card);
    NotifyChanged();
    return changed;
}

void CardData::ParseSelectCardList(const JsonDictionary& json) {
    LogBody("ParseSelectCardList", json);
    for (const std::string_view key :
         {"deal_card_list", "eat_card_list", "take_pee_card_list", "eat_all_take_pee_card_list", "bomb_card_list"}) {
        if (!json.HasKey(key))
            continue;
        for (const Card& card : Card::ParseList(ListOf(json, key)))
            Store(card);
    }
    NotifyChanged();
}

void CardData::ParseGukjinCard(const JsonDictionary& cardJson) {
    LogBody("ParseGukjinCard", cardJson);
    Store(Card(cardJson));
    NotifyChanged();
}

void CardData::Store(const Card& card) {
    // A negative index becomes a huge unsigned number, so this one comparison rejects it too. With
    // 62 cards, 61 is the last index accepted.
    if (const auto position = static_cast<std::size_t>(card.Index); position < CardList.size())
        CardList[position] = card;
    else
        Debug::LogError("CardData has no place for {0} among {1} cards", card.Index, CardList.size());
}
