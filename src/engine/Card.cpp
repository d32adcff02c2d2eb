/*
 * Derives what a card is from one constant table, looked up by the card's index. A card stores its
 * index, pile, icons and open flag, while month, type and junk value are worked out anew on each
 * call. Type also reads the running game's state in HouseData, and Pee and PeeValue build on Type,
 * so their answers for the September animal can change while the card itself does not.
 */
#include "engine/Card.h"

#include "engine/HouseData.h"
#include "engine/LogicLog.h"

namespace Gostop {

namespace {

using enum CardProperty;

struct Row {
    CardProperty properties;
    std::string_view label;
};

// Stands in for an index outside the table, such as NONE (9999). It has no properties, so a test
// for a real flag fails instead of reading past the end.
constexpr Row kNoRow{NONE, "_기본값"};

// By CARD_INDEX.
constexpr std::array<Row, kCardCount> kCardPropertyTable{{
    {CAP, "_1송학_광"},
    {TTE | HONGDAN_1, "_1송학_홍단"},
    {PEE, "_1송학_피_첫번째"},
    {PEE, "_1송학_피_두번째"},
    {TEN | GODORI_1, "_2매화_피_열끗_고도리"},
    {TTE | HONGDAN_2, "_2매화_홍단"},
    {PEE, "_2매화_피_첫번째"},
    {PEE, "_2매화_피_두번째"},
    {CAP, "_3벚꽃_광"},
    {TTE | HONGDAN_3, "_3벚꽃_홍단"},
    {PEE, "_3벚꽃_피_첫번째"},
    {PEE, "_3벚꽃_피_두번째"},
    {TEN | GODORI_2, "_4흑싸리_열끗_고도리"},
    {TTE | CHODAN_1, "_4흑싸리_초단"},
    {PEE, "_4흑싸리_피_첫번째"},
    {PEE, "_4흑싸리_피_두번째"},
    {TEN, "_5난초_열끗"},
    {TTE | CHODAN_2, "_5난초_초단"},
    {PEE, "_5난초_피_첫번째"},
    {PEE, "_5난초_피_두번째"},
    {TEN, "_6장미_열끗"},
    {TTE | CHUNGDAN_1, "_6장미_청단"},
    {PEE, "_6장미_피_첫번째"},
    {PEE, "_6장미_피_두번째"},
    {TEN, "_7홍싸리_열끗_돼지"},
    {TTE | CHODAN_3, "_7홍싸리_초단"},
    {PEE, "_7홍싸리_피_첫번째"},
    {PEE, "_7홍싸리_피_두번째"},
    {CAP, "_8억새_광"},
    {TEN | GODORI_3, "_8억새_열끗_고도리"},
    {PEE, "_8억새_피_첫번째"},
    {PEE, "_8억새_피_두번째"},
    {TEN | PEE | DOUBLE_PEE | GUKJIN, "_9국진_열끗_국진"},
    {TTE | CHUNGDAN_2, "_9국진_청단"},
    {PEE, "_9국진_피_첫번째"},
    {PEE, "_9국진_피_두번째"},
    {TEN, "_10단풍_열끗"},
    {TTE | CHUNGDAN_3, "_10단풍_청단"},
    {PEE, "_10단풍_피_첫번째"},
    {PEE, "_10단풍_피_두번째"},
    {CAP, "_11똥_광"},
    {PEE | DOUBLE_PEE, "_11똥_쌍피"},
    {PEE, "_11똥_피_첫번째"},
    {PEE, "_11똥_피_두번째"},
    {CAP | BE_CAP, "_12비_비광"},
    {TEN, "_12비_열끗"},
    {TTE, "_12비_초단"},
    {PEE | DOUBLE_PEE, "_12비_쌍피"},
    {PEE | TRIPLE_PEE | BONUS_PEE, "_보너스_쓰리피"},
    {PEE | DOUBLE_PEE | BONUS_PEE, "_보너스_쌍피"},
    {BOMB, "_공갈패0"},
    {BOMB, "_공갈패1"},
    {BOMB, "_공갈패2"},
    {BOMB, "_공갈패3"},
    {BOMB, "_공갈패4"},
    {BOMB, "_공갈패5"},
    {BOMB, "_공갈패6"},
    {BOMB, "_공갈패7"},
    {BOMB, "_공갈패8"},
    {BOMB, "_공갈패9"},
    {BOMB, "_공갈패10"},
    {BOMB, "_공갈패11"},
}};

// Card(int) accepts any number, so both bounds are checked before the lookup.
const Row& RowOf(CARD_INDEX index) {
    return ToNumber(index) >= 0 && ToNumber(index) < kCardCount ? kCardPropertyTable[ToNumber(index)] : kNoRow;
}

bool IsGukjinMoved() {
    return HouseData::RaceData.GukjinMoved == GUKJIN_TYPE::MOVED;
}

} // namespace

// Fields are read in this order, so a record that fails at deck_index keeps its index and open
// flag, with pile and icons at their defaults. Index comes first because SetOpen's warning prints
// the label.
Card::Card(const JsonDictionary& json) {
    try {
        Index = json.GetEnum<CARD_INDEX>("card_index");
        SetOpen(json.GetBool("card_index_open"));
        DeckIndex = json.GetEnum<DECK_INDEX>("deck_index");
        CardIcon = CARD_ICON(json.GetLong("card_icon"));
    } catch (const JsonError& error) {
        LogicLog::LogError("{0}", error.what());
    }
}

std::vector<Card> Card::ParseList(const JsonList& list) {
    const std::vector<JsonDictionary> records = list.Items();
    // Picks vector's range constructor, which calls the explicit JSON constructor for each record,
    // so an unreadable record still takes its place in the list.
    return {records.begin(), records.end()};
}

void Card::SetOpen(bool open) {
    if (m_open && !open)
        LogicLog::LogWarn("패 공개 후 감추는건 안됨 {0} / Card Open from true to false is NOT Available.", ToKor());
    m_open = open;
}

CardProperty Card::Properties() const {
    return RowOf(Index).properties;
}

CARD_MONTH Card::Month() const {
    const int index = ToNumber(Index);
    // Four cards a month: index 35 gives 35 / 4 = 8, which is M9. From 48 on there is no month.
    return index >= 0 && index < kMonthCardCount ? CARD_MONTH(index / 4) : CARD_MONTH::NONE;
}

// The order of the tests matters: the September animal has both TEN and PEE, so it counts as an
// animal until the move makes the first test hold.
CARD_TYPE Card::Type() const {
    if (Has(GUKJIN) && IsGukjinMoved())
        return CARD_TYPE::PEE;
    if (Has(CAP))
        return CARD_TYPE::CAP;
    if (Has(TEN))
        return CARD_TYPE::TEN;
    if (Has(TTE))
        return CARD_TYPE::TEE;
    return Has(PEE) ? CARD_TYPE::PEE : CARD_TYPE::NONE;
}

CARD_PEE_TYPE Card::Pee() const {
    // Without this test the September animal's DOUBLE_PEE flag would make it double junk before it
    // has moved.
    if (Type() != CARD_TYPE::PEE)
        return CARD_PEE_TYPE::NONE;
    if (Has(TRIPLE_PEE))
        return CARD_PEE_TYPE::TRIPLE;
    return Has(DOUBLE_PEE) ? CARD_PEE_TYPE::DOUBLE : CARD_PEE_TYPE::NORMAL;
}

int Card::PeeValue() const {
    // The enumeration's numbers are the junk values: TRIPLE gives 3, and NONE, which is 0, is
    // raised to 1.
    return std::max(1, ToNumber(Pee()));
}

void Card::WriteJson(JsonWriter& json) const {
    json("card_index", EnumName(Index));
    json("index", ToNumber(Index));
    json("card_index_open", m_open);
    json("deck_index", EnumName(DeckIndex));
    json("card_icon", static_cast<std::int64_t>(CardIcon));
}

JsonDictionary Card::ToJsonIndex() const {
    return {{"index", ToNumber(Index)}};
}

std::string_view Card::ToKor() const {
    return RowOf(Index).label;
}

} // namespace Gostop
