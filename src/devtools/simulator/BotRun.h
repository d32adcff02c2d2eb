// One run of the simulator: what the control panel asked for, and what has come of it so far.
#pragma once

#include "devtools/simulator/BotDefineUser.h"

// With OTHER_AUTO the simulator leaves side MY's turns alone.
enum class BOT_AUTO_TYPE { NONE, FULL_AUTO, OTHER_AUTO };
BOOST_DESCRIBE_ENUM(BOT_AUTO_TYPE, NONE, FULL_AUTO, OTHER_AUTO)

struct BotRun {
    // A run has at least one game.
    BotRun(BotInfo mine, BotInfo others, int games);

    BotDefineUser myInfo;
    BotDefineUser otherInfo;
    BOT_AUTO_TYPE playType = BOT_AUTO_TYPE::NONE;
    // The seconds between two actions, and the factor on the cards' flight times.
    float playActionDelay = 0;
    float cardActionDelay = 0;

    // Games asked for, still to finish, started and drawn.
    int playInitCount;
    int playLoopCount;
    int playGameCount = 0;
    int playDrawCount = 0;
    Gostop::USER_PHASE prevWinUser = Gostop::USER_PHASE::MY;
    // For each finished game, a list that holds its deal.
    Gostop::JsonList tanList;

    BotDefineUser& GetDefineUser(Gostop::USER_PHASE user);

    // Each counts one decision.
    void SetEatGroup(Gostop::USER_PHASE user, int position);
    void SetGoCount(Gostop::USER_PHASE user, bool go, int otherScore, bool otherGoBack);
    void SetShake(Gostop::USER_PHASE user, bool shake);
    void SetGukjin(Gostop::USER_PHASE user, bool move);
    void SetFourCard(Gostop::USER_PHASE user);
    // Counts a finished game.
    void SetResult(Gostop::GAME_RESULT_TYPE result);

    // What the result file holds.
    Gostop::JsonDictionary ToJson() const;
};
