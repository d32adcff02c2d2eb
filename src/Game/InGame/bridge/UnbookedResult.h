// A finished game from the moment its result reaches the table until the table books it, which may be as long as the
// stop effect and the cards that land before it. Meanwhile the result waits on the device, so that nothing in that
// time loses the game: a pause or a quit books it at once, and the next launch books what a kill left.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace UnbookedResult {

// When the engine's result reaches the table, with the game's id.
void Keep(std::string json, std::uint64_t eventId);
// When the game is void and its result is never to be booked.
void Drop();

// Keeps a kept result that cannot be booked beside the player's files, logs why, and drops it.
void SetAside(std::string_view why);

// Books a kept result ahead of the table, and saves the record on the device. Gives whether there was one. One that
// cannot be booked is set aside at once, but at the boot it throws Gostop::JsonError, for the boot to set aside.
bool BookNow(bool isAtBoot = false);
// Books the result that the table has come to, unless BookNow has done so. The caller saves the record.
void BookAtTable();

// What the last game's result changes in the player's record: the game's event, the points that a game pays, both
// balances, the games played and the statistics. `beforeTotals` runs when the day's figures are counted and the totals
// are not yet.
void BookInRecord(std::uint64_t eventId, const std::function<void()>& beforeTotals = {});

} // namespace UnbookedResult
