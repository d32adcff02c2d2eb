// One card, as the engine holds it and as every message carries it. A plain copy is a snapshot of the card.
#pragma once

#include "engine/CardEnums.h"
#include "engine/Json.h"

namespace Gostop {

class Card {
public:
    CARD_INDEX Index = CARD_INDEX::NONE;
    DECK_INDEX DeckIndex = DECK_INDEX::NONE;
    CARD_ICON CardIcon = CARD_ICON::NONE;

    Card() = default;
    explicit Card(CARD_INDEX index) : Index(index) {}
    explicit Card(int index) : Index(CARD_INDEX(index)) {}
    // A record that cannot be read is logged and leaves the card as far as it got.
    explicit Card(const JsonDictionary& json);
    static std::vector<Card> ParseList(const JsonList& list);

    // Face up. Closing an open card warns: it has been seen.
    bool Open() const { return m_open; }
    void SetOpen(bool open);

    CardProperty Properties() const;
    bool Has(CardProperty properties) const { return HasFlag(Properties(), properties); }
    // Bonus and dummy cards have none.
    CARD_MONTH Month() const;
    // The September animal is double junk once the engine's running game has moved it.
    CARD_TYPE Type() const;
    CARD_PEE_TYPE Pee() const;
    // What it counts in a junk pile; 1 for a card that is not junk.
    int PeeValue() const;
    bool Bonus() const { return Has(CardProperty::BONUS_PEE); }
    // A dummy card.
    bool Bomb() const { return Has(CardProperty::BOMB); }

    JsonDictionary ToJson() const { return JsonWriter::Build(*this); }
    void WriteJson(JsonWriter& json) const;
    // The form used in an arranged deal.
    JsonDictionary ToJsonIndex() const;
    std::string ToString() const { return ToJson().ToString(); }
    // The Korean label, for log lines.
    std::string_view ToKor() const;

    bool operator==(const Card&) const = default;

private:
    bool m_open = false;
};

// Cards of the running game, which live in HouseData::CardArray.
using CardRefs = std::vector<Card*>;

} // namespace Gostop
