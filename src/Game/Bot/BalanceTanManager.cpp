/*
 * Decides whether the next game gets an arranged deal, and which one. GetBalanceTan first picks
 * the list for the player's level, then lets a hand-picked deal, a given index or the balancing
 * rules choose from it, in that order. The rules look at the level, the losing streak and the
 * winning rate. What was chosen is also noted in BotPanDefine, and an empty choice is noted there
 * as Random. LoadLocalTanData has to succeed before any of this.
 */
#include "Game/Bot/BalanceTanManager.h"

#include "Game/Data/GameData.h"
#include "engine/ParseNumber.h"
#include "framework/log/Debug.h"
#include "host/App.h"

#include <cmath>

using namespace Gostop;

namespace {

constexpr int kFirstNormalLevel = 4;
constexpr int kPercent = 100;
// Once this share of a list has been dealt, its deals may come again.
constexpr double kReuseShare = 0.8;

// Gives 0 to count - 1, so count must be at least 1. The generator belongs to the app and is
// shared, so an added or dropped call shifts the random numbers that follow.
int RandomBelow(int count) {
    return std::uniform_int_distribution(0, count - 1)(Host::App::Instance().Random());
}

// The first rule that holds wins, and later ones are not evaluated. The losing rule may draw
// random numbers, so it uses none when the level rule already holds.
BOT_TAN_TYPE RuleThatHolds() {
    if (BalanceTanManager::GetLevelCondition())
        return BOT_TAN_TYPE::BalanceTanLevel;
    if (BalanceTanManager::GetNeedToUseByContinuousLosing())
        return BOT_TAN_TYPE::BalanceTanLosing;
    return BalanceTanManager::GetNeedToUseByAILevelByFormula() ? BOT_TAN_TYPE::BalanceTanWinRate : BOT_TAN_TYPE::Random;
}

} // namespace

void BalanceTanManager::LoadLocalTanData() {
    const auto asset = TanScriptableData::Load(loadFileName);
    auto lists = asset ? asset->ReadLists() : std::nullopt;
    if (!lists)
        return Debug::LogError("[BalanceTanManager] LoadLocalTanData Failed !!");
    // Reached only with complete lists; after a failure the manager stays as it was.
    balanceTanList = std::move(*lists);
    m_initalize = true;
    Debug::LogVerb("[BalanceTanManager] : [승률] :: {0}", kPercent);
}

BalanceTanManager::Choice BalanceTanManager::GetBalanceTan(bool cheatPlay, int seedValue, USER_PHASE first) {
    if (!m_initalize) {
        Debug::LogError("[BalanceTanManager] GetRandomTan initalize : {0}", m_initalize);
        return {};
    }
    // Has to come before Choose, which may replace this list with the one set for a given index.
    SelectbalanceTan();
    const auto [kind, choice] = cheatPlay ? std::pair{BOT_TAN_TYPE::Random, Choice{}} : Choose(seedValue, first);
    // A rule can hold and still find no deal, so the kind is kept only when there is a record.
    BotPanDefine::Instance().tanType = choice.record ? kind : BOT_TAN_TYPE::Random;
    BotPanDefine::Instance().tanName = choice.name;
    return choice;
}

std::pair<BOT_TAN_TYPE, BalanceTanManager::Choice> BalanceTanManager::Choose(int seedValue, USER_PHASE first) {
    // An index of -1 means that no deal was picked. Any other has to lie within TanList, or at()
    // throws.
    if (const Tan& picked = GameData::Tan(); picked.SelectTanIndex != -1) {
        const TanData& deal = picked.TanList.at(picked.SelectTanIndex);
        return {BOT_TAN_TYPE::QA_CheatTan, {deal.GetJsonDictionary(), deal.Name}};
    }
    // Here too -1 means none; other values are positions in the list that cheatTanType names.
    if (seedValue != -1) {
        m_balanceTan = BotPanDefine::Instance().cheatTanType;
        return {BOT_TAN_TYPE::CheatBalanceTan, GetIndexTan(seedValue)};
    }
    const BOT_TAN_TYPE rule = RuleThatHolds();
    return {rule, rule == BOT_TAN_TYPE::Random ? Choice{} : PickRecord(first)};
}

void BalanceTanManager::SelectbalanceTan() {
    const bool isBeginner = GameData::UserInfo().Level() < kFirstNormalLevel;
    m_balanceTan = isBeginner ? BALANCE_TAN_TYPE::LowLevel : BALANCE_TAN_TYPE::NormalLevel;
    Debug::LogVerb("[BalanceTanManager] SelectbalanceTan :: {0}", m_balanceTan);
}

const std::vector<BalanceTanData>& BalanceTanManager::Records() const {
    return balanceTanList.at(ToNumber(m_balanceTan)).TAN;
}

// A negative index, one past the end, or a record whose leader is not a number gives an empty
// choice and a logged error.
BalanceTanManager::Choice BalanceTanManager::GetIndexTan(int index) const {
    const bool isInList = index >= 0 && index < std::ssize(Records());
    const auto playerLeads = isInList ? ParseNumber<int>(Records()[index].IS_PLAYER_SUN) : std::nullopt;
    if (!playerLeads) {
        Debug::LogError("[BalanceTanManager] GetBalanceTan Error Load Index : {0}", index);
        return {};
    }
    JsonDictionary record = Records()[index].ToJson();
    // Replaces the stored text with a number, and adds the position as the seed, which leads back
    // to the same deal when passed in with the same list.
    record["IS_PLAYER_SUN"] = *playerLeads;
    record["Seed"] = index;
    return {std::move(record), Records()[index].NAME};
}

// A long winning run uses up the deals in which the player leads well before the list as a whole is due for reuse.
BalanceTanManager::Choice BalanceTanManager::PickRecord(USER_PHASE first) {
    // In a list of 100 deals, the memory is cleared once 80 have been dealt, or earlier when none
    // is left for this leader.
    if (std::ssize(m_playBalanceList) >= kReuseShare * std::ssize(Records()) || UnusedPositions(first).empty())
        m_playBalanceList.clear();
    const std::vector<int> positions = UnusedPositions(first);
    // Still empty after the clearing means that the list has no deal for this leader. RandomBelow
    // must not be called with zero.
    if (positions.empty())
        return {};
    const int position = positions[RandomBelow(std::ssize(positions))];
    m_playBalanceList.insert(position);
    return GetIndexTan(position);
}

std::vector<int> BalanceTanManager::UnusedPositions(USER_PHASE first) const {
    const int playerLeads = first == USER_PHASE::MY;
    std::vector<int> positions;
    for (int position = 0; const BalanceTanData& record : Records()) {
        // A leader that cannot be parsed equals neither 0 nor 1, so such a record is never
        // offered. Its position is still counted, which keeps the numbers valid for GetIndexTan.
        if (ParseNumber<int>(record.IS_PLAYER_SUN) == playerLeads && !m_playBalanceList.contains(position))
            positions.push_back(position);
        ++position;
    }
    return positions;
}

bool BalanceTanManager::GetLevelCondition() {
    const BotTanData& rules = GameData::BotTanData();
    const int level = GameData::UserInfo().Level();
    // Both ends of the range belong to it.
    return rules.active && rules.minLevel <= level && level <= rules.maxLevel;
}

bool BalanceTanManager::GetNeedToUseByContinuousLosing() {
    const int streak = GameData::UserInfo().recordUserInfo.LosingStreak;
    const auto& conditions = GameData::BotTanData().GetLosingConditionList();
    if (streak <= 0)
        return false;
    // Each active condition for exactly this streak makes a random draw of its own, and one
    // success is enough.
    const auto passes = [streak](const BotTanLosingCondition& condition) {
        return condition.active && condition.losingStreak == streak && condition.tanRate >= RandomBelow(kPercent);
    };
    // A streak longer than the list of conditions passes without a draw: with three conditions, a
    // fourth loss in a row is enough.
    return streak > std::ssize(conditions) || std::ranges::count_if(conditions, passes) > 0;
}

bool BalanceTanManager::GetNeedToUseByAILevelByFormula() {
    const RemoteUserInfo& user = GameData::UserInfo();
    const float rate = GetWinningRate();
    const float target = GetLevelTargetWinRate(user.Level(), balanceFactor());
    Debug::LogVerb("[BalanceTanManager] winningRate : {0} winRatePercent : {1}  check : {2} \n"
                   "GameData.UserInfo.playCount : {3}  GameData.UserInfo.recordUserInfo.TotalWin : {4} ",
                   rate, target, rate <= target, user.playCount, user.recordUserInfo.TotalWin());
    // Equality counts as due. At level 10 with a factor of 12 the target is 88, so a rate of 88
    // still gets an arranged deal and 89 does not.
    return rate <= target;
}

float BalanceTanManager::GetWinningRate() {
    const RemoteUserInfo& user = GameData::UserInfo();
    // Avoids dividing by zero, and puts a new player at the lowest possible rate.
    if (user.playCount == 0)
        return 0;
    // Rounded down to a whole percentage: 7 wins in 15 games give 46.
    return std::floor(static_cast<float>(user.recordUserInfo.TotalWin()) / static_cast<float>(user.playCount) *
                      kPercent);
}

// Below the first normal level the target is 100, which a rate of wins per game cannot exceed.
// Above it the target falls by the factor for every tenfold rise in level: with 12, it is 88 at
// level 10 and 76 at level 100.
float BalanceTanManager::GetLevelTargetWinRate(int level, float balanceFactor) {
    return level < kFirstNormalLevel ? kPercent : kPercent - balanceFactor * std::log10(static_cast<float>(level));
}

// A larger factor lowers the target, so the winning-rate rule stops sooner. At level 10 the
// targets are 92 for Low, 84 for High and 88 otherwise.
float BalanceTanManager::balanceFactor() {
    const DIFFICULTY_LEVEL difficulty = GameData::SettingData().DifficultyLevel.Value();
    return difficulty == DIFFICULTY_LEVEL::Low ? 8 : difficulty == DIFFICULTY_LEVEL::High ? 16 : 12;
}
