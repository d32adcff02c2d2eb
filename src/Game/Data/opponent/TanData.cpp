/*
 * Keeps an arranged deal as the JSON record it came in and turns it into one flat card list on
 * request. ToJsonCardList walks kDealOrder; for each packet NamesIn cuts the names out of a
 * comma-separated field and CardNamed turns them into cards. Parse looks at the name alone, so a
 * bad card list shows up only when the deal is converted.
 */
#include "Game/Data/opponent/TanData.h"

#include "engine/Card.h"
#include "framework/log/Debug.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <span>

using namespace Gostop;

namespace {

// The cards that the dealer hands out in one go. SUB is the floor, SUN the first player's hand, MISUN the second
// player's and MAIN the draw pile.
struct Packet {
    std::string_view field;
    std::size_t first;
    std::size_t count;
    std::string_view label;
};

// The order of the rows is the order of the result, 8 + 10 + 10 + 22 = 50 cards. Swapping two rows
// would give the players different cards.
constexpr Packet kDealOrder[] = {
    {"SUB", 0, 4, "바닥패 4장 subCards 0~3"},           {"MISUN", 0, 5, "두번째 유저 손패 5장 misunCards 0~4"},
    {"SUN", 0, 5, "첫번쨰 유저 손패 5장 sunCards 0~4"}, {"SUB", 4, 4, "바닥패 4장 subCards 4~7"},
    {"MISUN", 5, 5, "두번째 유저 5장 misunCards 5~9"},  {"SUN", 5, 5, "첫번째 유저 5장 sunCards 5~9"},
    {"MAIN", 0, 22, "중앙패 22장 mainCards 0~21"},
};

std::vector<std::string> NamesIn(const Packet& packet, const JsonDictionary& record) {
    std::vector<std::string> names;
    boost::split(names, record.GetString(packet.field), boost::is_any_of(","));
    // Has to come before subspan, whose behaviour is undefined past the end. Names beyond the last
    // packet of a field are ignored.
    if (names.size() < packet.first + packet.count)
        throw JsonError(fmt::format("The arranged deal has too few cards in {0}", packet.field));
    const auto dealt = std::span(names).subspan(packet.first, packet.count);
    return {dealt.begin(), dealt.end()};
}

Card CardNamed(std::string_view name) {
    if (const auto index = ParseEnum<CARD_INDEX>(name))
        return Card(*index);
    throw JsonError(fmt::format("The arranged deal has the unknown card [{0}]", name));
}

} // namespace

void TanData::Parse(const JsonDictionary& record) {
    m_originData = record;
    Name = record.GetString("NAME");
}

JsonList TanData::ToJsonCardList() const {
    JsonList cards;
    for (const Packet& packet : kDealOrder) {
        const std::vector<std::string> names = NamesIn(packet, m_originData);
        for (const std::string& name : names)
            cards.emplace_back(CardNamed(name).ToJsonIndex());
        Debug::LogVerb("{0} {1}", packet.label, fmt::join(names, " "));
    }
    return cards;
}
