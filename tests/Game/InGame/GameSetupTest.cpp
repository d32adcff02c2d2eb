/*
 * Checks two GameSetup rules on plain data: whether a mission is due for a player's record, and
 * how much money a revival grants.
 */
#include "Game/InGame/GameSetup.h"

#include "Game/Data/GameData.h"
#include "support/AppTest.h"

namespace {

using GameSetupTest = AppTest;

TEST_F(GameSetupTest, AMissionIsDueWhenAnyCheckedRuleHolds) {
    RecordUserInfo record;
    record.WinningStreak = 5;
    record.LosingStreak = 2;
    record.NonMission = 3;
    // The record has streaks of 5 and 2, and 3 for NonMission. A plain name needs its value in the
    // list, so {3, 5} matches 5 and {4} does not. An "_over" name also accepts equality, as 3
    // meets {3}. A false flag switches a rule off, and an unknown name never matches.
    const std::pair<std::vector<Gostop::MissionData::MissionActivate>, bool> cases[] = {
        {{{"winning_streak", {3, 5}}}, true},
        {{{"winning_streak", {3, 5}, false}}, false},
        {{{"winning_streak", {4}}, {"losing_streak", {1}}}, false},
        {{{"winning_streak_over", {4}}, {"losing_streak", {1}}}, true},
        {{{"losing_streak", {2}}}, true},
        {{{"losing_streak_over", {3}}, {"non_mission_over", {4}}}, false},
        {{{"non_mission_over", {3}}}, true},
        {{{"score_under", {99}}, {"unheard_of", {0}}}, false},
    };
    for (const auto& [rules, isDue] : cases)
        EXPECT_EQ(GameSetup::IsMissionDue(rules, record), isDue) << rules.front().ToString();
}

TEST_F(GameSetupTest, TheVideoRefundsTheLastLossButNeverRevivesWithNothing) {
    GameData::Init();
    const std::int64_t stake = GameData::BotLevelData().GetBotLevel().Money;
    for (const auto& [watchedVideo, lastLoss, granted] :
         {std::tuple<bool, std::int64_t, std::int64_t>(true, 30'000, 30'000),
          {false, 30'000, stake},
          {true, 0, stake}}) {
        // Starting from zero makes the final balance equal to the grant.
        GameData::UserInfo().SetMoney(0);
        GameData::Result().deltaMoney = lastLoss;
        GameSetup::GrantReviveMoney(watchedVideo);
        EXPECT_EQ(GameData::UserInfo().Money(), granted);
    }
}

} // namespace
