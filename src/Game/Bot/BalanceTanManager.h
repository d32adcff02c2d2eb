// Decides whether the coming game is shuffled or dealt from an arranged deal that favours the player. Beginners,
// players on a losing run and players whose win rate is below the mark for their level get one.
#pragma once

#include "Game/Bot/BalanceTan.h"
#include "Game/Bot/BotPanDefine.h"

#include <set>

class BalanceTanManager : public Vosk::SingletonMono<BalanceTanManager> {
public:
    struct Choice {
        std::optional<Gostop::JsonDictionary> record;
        std::string name;
    };

    std::string loadFileName = "Tan/TanScriptableData";
    // By BALANCE_TAN_TYPE.
    std::vector<BalanceTan> balanceTanList;

    // Until it has succeeded, every game is shuffled.
    void LoadLocalTanData();

    // `first` leads the coming game. A `seedValue` other than -1 is the position of the deal to use, and `cheatPlay`
    // asks for a shuffle. How the choice was made is noted in BotPanDefine.
    Choice GetBalanceTan(bool cheatPlay, int seedValue, Gostop::USER_PHASE first);

    // Turns to the list that suits the player's level.
    void SelectbalanceTan();
    // The deal at that position of the list in use.
    Choice GetIndexTan(int index) const;

    // The three rules that call for an arranged deal.
    static bool GetLevelCondition();
    static bool GetNeedToUseByContinuousLosing();
    static bool GetNeedToUseByAILevelByFormula();

    // Both in percent.
    static float GetWinningRate();
    static float GetLevelTargetWinRate(int level, float balanceFactor);
    // How steeply the target falls with the level, by the difficulty setting.
    static float balanceFactor();

private:
    const std::vector<BalanceTanData>& Records() const;
    std::pair<BOT_TAN_TYPE, Choice> Choose(int seedValue, Gostop::USER_PHASE first);
    Choice PickRecord(Gostop::USER_PHASE first);
    std::vector<int> UnusedPositions(Gostop::USER_PHASE first) const;

    bool m_initalize = false;
    BALANCE_TAN_TYPE m_balanceTan = BALANCE_TAN_TYPE::NormalLevel;
    // The positions dealt lately, of whichever list.
    std::set<int> m_playBalanceList;
};
