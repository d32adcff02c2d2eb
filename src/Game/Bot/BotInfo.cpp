/*
 * Makes a computer player's decisions by weighted random draws. The constructor turns the level
 * into a skill percentage and a list of strategies. Choosing a hand card then draws against the
 * skill and takes a card from the first strategy that has one, or any card if none does.
 * SetPlayerDeck must come before a hand card can be chosen, while the other decisions work without
 * it. The draws share one generator, so each shifts those that follow.
 */
#include "Game/Bot/BotInfo.h"

#include "Game/Data/GameData.h"
#include "framework/log/Debug.h"
#include "host/App.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstStrategyLevel = 10;
constexpr float kStrategyCount = Gostop::ToNumber(STRATEGY_BOT::RANDOM);
// Against this score going on is a gamble; against a higher one it is not worth it.
constexpr int kThreateningScore = 3;
constexpr float kGamblePercent = 80;

// A nonsensical level or constant makes a formula give no number at all, which counts as the lowest value.
float Clamped(double value, float low, float high) {
    return std::isnan(value) ? low : static_cast<float>(std::clamp<double>(value, low, high));
}

} // namespace

BotInfo::BotInfo(int level, float strategyPercent) : BotInfo(level, strategyPercent, Host::App::Instance().Random()) {}

// A percentage of 0 is kept as given and makes every hand card a random one.
BotInfo::BotInfo(int level, float strategyPercent, std::mt19937& random)
    : m_botLevel(level), m_strategyPercent(strategyPercent >= 0 ? strategyPercent : GetActionSuccessPercentage(level)),
      m_random(&random) {
    // The list is the leading part of STRATEGY_BOT, so the enum's order decides which strategies
    // come with lower levels. A formula value of 4.3 gives ceil(3.3) = 4 strategies, CHOCHUL to
    // FIX_BBUK; the lowest value, 1, gives none.
    const int known = static_cast<int>(std::ceil(GetStrategyMaxLevel(level) - 1));
    for (int strategy = 0; strategy < known; ++strategy)
        m_strategyList.push_back(STRATEGY_BOT(strategy));
}

bool BotInfo::GetStrategyMinLevel() const {
    return m_botLevel < kFirstStrategyLevel;
}

std::string BotInfo::GetDebugStrategy() const {
    if (GetStrategyMinLevel())
        return std::string(BotStrategy::DisplayName(STRATEGY_BOT::RANDOM));
    std::string names;
    for (const STRATEGY_BOT strategy : m_strategyList)
        names.append(BotStrategy::DisplayName(strategy)).append("\n");
    return names;
}

// Skill grows with the logarithm of the level, and wavers so that some opponents are a relief after the last one.
float BotInfo::GetActionSuccessPercentage(int level) {
    const BotBalanceData& balance = GameData::BotBalanceData();
    const float growth = balance.gradient * std::log10(static_cast<float>(level) + 1) + balance.amplitude;
    const double percent = 0.1 * level * std::sin(static_cast<double>(balance.cycle) * level) + growth;
    // Below level 10 the result shrinks further with the level: level 4 keeps 0.2 of it and level
    // 9 keeps 0.45, while level 10 keeps it whole.
    return Clamped(level < kFirstStrategyLevel ? percent * 0.05 * level : percent, 0, 100);
}

float BotInfo::GetStrategyMaxLevel(int level) {
    const float growth = GameData::BotBalanceData().cardSelectionStrategyFormula * static_cast<float>(level);
    return Clamped(kStrategyCount * std::log10(growth + 1), 1, kStrategyCount);
}

std::optional<BotPriority> BotInfo::GetSelectHandCard() {
    if (!GetInit()) {
        Debug::LogError("SelectHandCard Deck Is Null");
        return std::nullopt;
    }
    // Below level 10 the first condition settles it, and no skill draw is spent.
    if (GetStrategyMinLevel() || !GetActionSuccess())
        return GetHandRandomCard();
    const BotView view = m_look();
    for (const STRATEGY_BOT strategy : m_strategyList) {
        // A strategy without a suitable card yields nothing, and the next one gets its chance.
        if (const auto choice = PickOne(BotStrategy::GetStrategyCardList(strategy, view), strategy)) {
            Debug::LogVerb("{0} Strategy :{1} : CardInfo : {2} ", BOT_LOG, strategy, choice->cardInfo.Index);
            return choice;
        }
    }
    Debug::LogVerb("{0} HandCard Strategy Not Exist -> Select RandomCard / HandCard Count :  {1}", BOT_LOG,
                   view.hand.size());
    return GetHandRandomCard();
}

std::optional<BotPriority> BotInfo::GetHandRandomCard() {
    return GetInit() ? PickOne(m_look().hand, STRATEGY_BOT::RANDOM) : std::nullopt;
}

BotPriority BotInfo::GetSelectEatCard(const std::vector<Gostop::Card>& cards) {
    return PickOne(cards, STRATEGY_BOT::RANDOM).value();
}

bool BotInfo::GetFlagGoStop(std::int64_t otherGoCount, std::int64_t otherScore) {
    // With no go called, a score of 2 goes on without a draw, 3 goes on in 80 percent of cases and
    // 4 stops.
    if (otherGoCount > 0 || otherScore > kThreateningScore)
        return false;
    return otherScore < kThreateningScore || Chance(kGamblePercent);
}

bool BotInfo::Chance(float percent) {
    // The draw excludes 100 itself, so 0 percent never succeeds and 100 percent always does.
    return std::uniform_real_distribution<double>(0, 100)(*m_random) < percent;
}

std::optional<BotPriority> BotInfo::PickOne(const std::vector<Gostop::Card>& cards, STRATEGY_BOT strategy) {
    // This must precede the draw, because size() - 1 would wrap round to a huge index when there
    // are no cards.
    if (cards.empty())
        return std::nullopt;
    return BotPriority{cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(*m_random)], strategy};
}
