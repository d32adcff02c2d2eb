// The settings and results that the table, the choice of deals and the simulator share.
#pragma once

#include "Game/Bot/BalanceTan.h"
#include "Game/Data/opponent/TanData.h"
#include "engine/Protocol.h"
#include "framework/Singleton.h"

// How the last deal was chosen.
enum class BOT_TAN_TYPE {
    QA_CheatTan,
    CheatRandom,
    CheatBalanceTan,
    BalanceTanLevel,
    BalanceTanLosing,
    BalanceTanWinRate,
    Random
};
BOOST_DESCRIBE_ENUM(BOT_TAN_TYPE, QA_CheatTan, CheatRandom, CheatBalanceTan, BalanceTanLevel, BalanceTanLosing,
                    BalanceTanWinRate, Random)

class BotPanDefine : public Vosk::Singleton<BotPanDefine> {
public:
    // The position of the deal to use; -1 chooses by the rules.
    int constSeedValue = -1;
    // The list that such a position refers to.
    BALANCE_TAN_TYPE cheatTanType = BALANCE_TAN_TYPE::NormalLevel;
    // Whether the opponent plays with the forced skill.
    bool debugSetting = false;
    float forceOtherStrategyPercent = -1;

    Gostop::GAME_RESULT_TYPE resultType = Gostop::GAME_RESULT_TYPE::NONE;
    BOT_TAN_TYPE tanType = BOT_TAN_TYPE::Random;
    std::string tanName;
    std::optional<TanData> tanData;
};
