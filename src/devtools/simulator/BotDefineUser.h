// One side of a simulated run: its decision model, and a tally of what that decided.
#pragma once

#include "Game/Bot/BotInfo.h"

struct BotDefineUser {
    BotDefineUser(Gostop::USER_PHASE side, BotInfo model) : user(side), botInfo(std::move(model)) {}

    Gostop::USER_PHASE user;
    BotInfo botInfo;
    int winCount = 0;

    // How often the first and the second floor card on offer was taken.
    int eatCardTypeA = 0;
    int eatCardTypeB = 0;
    // From here on in pairs: how often it said so, and how often it was asked.
    int gukjinMove = 0;
    int gukjinTotalCount = 0;
    int shakeTrueCount = 0;
    int shakeTotalCount = 0;
    int fourCardStopCount = 0;
    int fourCardTotalCount = 0;
    int stopTotalCount = 0;
    int resultGoStopTotalCount = 0;
    // The last pair again, by how the adversary stood: it had called go, it had few points, or neither.
    int otherGoBakStopCount = 0;
    int otherGoBakTotalCount = 0;
    int otherUnderScoreTwoStopCount = 0;
    int otherUnderScoreTwoTotal = 0;
    int otherDefaultStopCount = 0;
    int otherDefaultTotalCount = 0;
    // The result file has a line for this pair, but no decision falls under it.
    int otherUnderScoreThreeStopCount = 0;
    int otherUnderScoreThreeTotal = 0;

    // The side's section of the result file.
    Gostop::JsonDictionary GetPlayData(int totalPlayCount) const;
    static std::string GetPercent(int value1, int value2);
};
