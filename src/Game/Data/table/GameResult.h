// How the last game ended, and what the engine offers for the next one.
#pragma once

#include "engine/Json.h"
#include "engine/Protocol.h"
#include "engine/Score.h"

#include <cstdint>

struct GameResult {
    Gostop::GAME_RESULT_TYPE gameResultType = Gostop::GAME_RESULT_TYPE::NONE;
    // After a draw the player stands as the winner.
    Gostop::Score winnerScore;
    Gostop::Score loseScore;
    // The money that changed hands, whichever way, and both balances afterwards.
    std::int64_t deltaMoney = 0;
    std::int64_t myMoney = 0;
    std::int64_t otherMoney = 0;
    // Whether the loser was cleaned out.
    bool isAllin = false;

    bool nextGame = false;
    bool nextGameMulti = false;
    bool nextGameMultiContinue = false;
    // Whether the lost game can be voided.
    bool nextGameNone = false;

    void Clear() { *this = {}; }

    // The outcome. An unknown result type throws and changes nothing.
    void ParseJsonNtfGameResult(const Gostop::JsonDictionary& json);
    // The options.
    void ParseJsonAskGameResult(const Gostop::JsonDictionary& json);

    // As the player sees it. None of the three holds while a game runs.
    bool IsWin() const;
    bool IsLoss() const;
    bool IsDraw() const { return gameResultType == Gostop::GAME_RESULT_TYPE::DRAW; }

    const Gostop::Score& MyScore() const { return IsLoss() ? loseScore : winnerScore; }
    const Gostop::Score& OtherScore() const { return IsLoss() ? winnerScore : loseScore; }
};
