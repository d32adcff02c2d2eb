/*
 * Takes the outcome from one engine message and the choices for the next game from another, each
 * filling its own fields. Win and loss are worked out from the result type on demand, not stored.
 */
#include "Game/Data/table/GameResult.h"

using namespace Gostop;

void GameResult::ParseJsonNtfGameResult(const JsonDictionary& json) {
    gameResultType = json.GetEnum<GAME_RESULT_TYPE>("game_result_type");
    winnerScore.ParseJson(json.RequireDictionary("winner_score"));
    loseScore.ParseJson(json.RequireDictionary("loser_score"));
    deltaMoney = json.GetLong("delta_money");
    myMoney = json.GetLong("my_money");
    otherMoney = json.GetLong("other_money");
    isAllin = json.GetBool("is_allin");
}

void GameResult::ParseJsonAskGameResult(const JsonDictionary& json) {
    // An option that the message leaves out falls back to the plain next game: that one counts as
    // offered, the other three as not.
    nextGame = json.GetBoolOrDefault("next_game", true);
    nextGameMulti = json.GetBoolOrDefault("next_game_multi", false);
    nextGameMultiContinue = json.GetBoolOrDefault("next_game_multi_continue", false);
    nextGameNone = json.GetBoolOrDefault("next_game_none", false);
}

bool GameResult::IsWin() const {
    return WinnerOf(gameResultType) == USER_PHASE::MY;
}

bool GameResult::IsLoss() const {
    return WinnerOf(gameResultType) == USER_PHASE::OTHER;
}
