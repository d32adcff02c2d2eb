// The mind of a computer player. Up to level 9 it plays any card; from level 10 it follows a list of strategies that
// grows with its level, as often as its skill allows.
#pragma once

#include "Game/Bot/BotStrategy.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

// A card to play, and why.
struct BotPriority {
    Gostop::Card cardInfo;
    STRATEGY_BOT strategyType = STRATEGY_BOT::CHOCHUL;
};

class BotInfo {
public:
    static constexpr std::string_view BOT_LOG = "<color=white>[Bot]</color>";

    // A negative percentage asks for the skill that goes with the level. Every draw comes from `random`, which must
    // outlive the model; the app's own generator serves by default.
    BotInfo(int level, float strategyPercent);
    BotInfo(int level, float strategyPercent, std::mt19937& random);

    // Seats the model: it calls `look` whenever it needs to see the cards.
    void SetPlayerDeck(std::function<BotView()> look) { m_look = std::move(look); }
    bool GetInit() const { return m_look != nullptr; }

    int GetAiLevel() const { return m_botLevel; }
    // How often, in percent, a hand card is chosen by strategy.
    float GetStrategyPercent() const { return m_strategyPercent; }
    // Whether the level is too low for any strategy.
    bool GetStrategyMinLevel() const;
    // The strategies' names, one a line.
    std::string GetDebugStrategy() const;

    // The two formulas, with the constants of GameData::BotBalanceData().
    static float GetActionSuccessPercentage(int level);
    static float GetStrategyMaxLevel(int level);

    // Nothing when the model has no seat or its hand is empty.
    std::optional<BotPriority> GetSelectHandCard();
    std::optional<BotPriority> GetHandRandomCard();
    // One of the floor cards on offer, of which there must be some.
    BotPriority GetSelectEatCard(const std::vector<Gostop::Card>& cards);

    // True means go. It weighs only how close the adversary is to winning.
    bool GetFlagGoStop(std::int64_t otherGoCount, std::int64_t otherScore);
    // True plays on with four of a month.
    bool GetFourCard() { return Chance(50); }
    // True makes the September animal double junk.
    bool GetFlagGukjin() { return Chance(50); }
    bool GetFlagShake() const { return true; }

private:
    bool GetActionSuccess() { return Chance(m_strategyPercent); }
    bool Chance(float percent);
    std::optional<BotPriority> PickOne(const std::vector<Gostop::Card>& cards, STRATEGY_BOT strategy);

    int m_botLevel;
    float m_strategyPercent;
    std::vector<STRATEGY_BOT> m_strategyList;
    std::function<BotView()> m_look;
    std::mt19937* m_random;
};
