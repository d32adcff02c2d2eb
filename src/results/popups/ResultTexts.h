// The words of the win and lose popups: the title, the amount and how the score came about.
#pragma once

#include "Game/Data/player/RecordUserInfo.h"
#include "Game/Data/table/GameResult.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ResultTexts {

// The scores from which a game can set a record, counts as big, and counts as huge.
inline constexpr int kRecordScore = 50;
inline constexpr int kBigScore = 200;
inline constexpr int kHugeScore = 400;

// `record` holds this game in its streaks, but not yet in its lifetime bests.
std::string_view WinTitle(const GameResult& result, const RecordUserInfo& record);
std::string_view LoseTitle(const GameResult& result);

// Sets the sign and the unit words of an amount a little smaller than its digits.
std::string PlusMoney(std::string_view amount);

// The set of brights that is worth these points.
std::optional<std::string_view> BrightsName(int capScore);

// "7점 x 4배 = 총 28점"
std::string SimpleScore(const Gostop::Score& score);
// The winner's points item by item, each with the sign that joins it to the one before, and the multipliers on a
// line of their own.
std::vector<std::vector<std::string>> DetailItems(const GameResult& result);
// Joins the items of each line, and begins a new line before an item that would not fit, so that no item is broken.
std::string BreakBetweenItems(const std::vector<std::vector<std::string>>& lines,
                              const std::function<bool(std::string_view line)>& fits);

} // namespace ResultTexts
