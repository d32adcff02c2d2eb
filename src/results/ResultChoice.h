// What the player's choice on the result screen costs and grants. Each Apply changes the player record, and gives the
// answer for the rules engine.
#pragma once

#include <string_view>

enum class ResultPopup_Return {
    None,     // just the next game
    UsePoint, // points or a free use
    ViewAD,   // a rewarded ad was watched to its end
};

namespace ResultChoice {

inline constexpr std::string_view MSG_Backsies = "next_game_none";
inline constexpr std::string_view MSG_NextGame = "next_game";
inline constexpr std::string_view MSG_NextGame_Multi = "next_game_multi";
inline constexpr std::string_view MSG_NextGame_Multi_Continue = "next_game_multi_continue";

// With a free use or with points.
bool CanPayForMultiplier();
bool CanPayForVoid();

// A choice that is not on offer, or that the player cannot pay for, is just the next game.
std::string_view ApplyAfterWin(ResultPopup_Return choice);
std::string_view ApplyAfterLoss(ResultPopup_Return choice);

} // namespace ResultChoice
