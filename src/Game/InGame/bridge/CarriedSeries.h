// The counters that the next game of a series starts with, when the player paid to raise them, kept on the device
// with what was paid, the payment's id and the record as it was when they were bought. The engine holds them only in
// its memory: after a kill the next game carries them all the same. They follow the record that stands: one that holds
// the payment carries them, or gets back what paid for them where it has moved on since; one that does not never paid,
// so they are dropped and nothing comes back.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

class RemoteUserInfo;

namespace CarriedSeries {

enum class Payment { None, Points, FreeUse, Ad };
BOOST_DESCRIBE_ENUM(Payment, None, Points, FreeUse, Ad)

struct Series {
    int drawGames = 0;
    int nextGame = 0;
    int continued = 0;
};

// When the player's answer gives the next game these counters, before the payment, so that one save keeps both. The
// live record takes the payment's id.
void Keep(Series series, Payment payment, std::int64_t points = 0);
// When a voided game leaves the engine these counters again: the step that the game spent is unused once more, and
// kept with what paid for it.
void KeepAgain(Series series);
// When the engine's result reaches the table, before it is kept: a decided game spends what it carried, and a draw
// doubles the stake of the next, for the record once the draw is booked in it. A paid step that `game` used stays
// kept with that game's id until the game is safe.
void AtResult(std::uint64_t game);
// A record that is in the cloud, or that the player chose: the games that it holds are safe, and so are the steps
// that they used.
void Settled(const RemoteUserInfo& record);
// Before the engine is asked for a game: hands it the counters kept for the live record as it stands; else gives back
// what paid for them where the record holds the payment, or drops them where it does not, and tells the player. A
// step used by a game that the record lacks comes back the same way.
void Resume();

} // namespace CarriedSeries
