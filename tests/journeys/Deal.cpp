/*
 * Completes a sparse deal into the full record that the game reads. Named cards stay at the front
 * of their piles, and the gaps are filled from the cards not named anywhere, up to 8 + 10 + 10 +
 * 22 = 50.
 */
#include "journeys/Deal.h"

#include "engine/Card.h"

#include <fmt/ranges.h>

using namespace Gostop;

namespace {

std::ptrdiff_t CountOfMonth(const Deal::Cards& cards, CARD_INDEX card) {
    return std::ranges::count(cards, Card(card).Month(), [](CARD_INDEX other) { return Card(other).Month(); });
}

} // namespace

TanData Deal::ToTanData() const {
    Cards named;
    for (const Cards& cards : {leader, follower, floor, pile})
        named.insert(named.end(), cards.begin(), cards.end());
    Cards spare;
    for (int index = 0; index < kPlayingCardCount; ++index)
        if (std::ranges::count(named, CARD_INDEX(index)) == 0)
            spare.push_back(CARD_INDEX(index));

    // The calls share the spare cards and run in the order of the list below, so the pile comes
    // last and takes what the floor and the hands passed over. A pile named beyond its size is not
    // cut.
    const auto filled = [&](Cards cards, std::size_t size) {
        while (cards.size() < size) {
            const auto best = std::ranges::min_element(spare, {}, [&](CARD_INDEX card) {
                const auto ofMonth = CountOfMonth(cards, card);
                // Compared from left to right with false before true: a bonus card loses to any
                // other, then a month already held twice loses. Ties go to the lowest index, which
                // keeps the result the same on every run.
                return std::tuple(Card(card).Bonus(), ofMonth >= 2, CountOfMonth(named, card) > 0, ofMonth);
            });
            cards.push_back(*best);
            spare.erase(best);
        }
        return fmt::format("{}", fmt::join(cards, ","));
    };
    return TanData({{"SUB", filled(floor, 8)},
                    {"SUN", filled(leader, 10)},
                    {"MISUN", filled(follower, 10)},
                    {"MAIN", filled(pile, 22)},
                    {"IS_PLAYER_SUN", "1"},
                    {"NAME", "test"}});
}
