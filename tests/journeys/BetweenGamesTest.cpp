#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "engine/HouseData.h"
#include "journeys/JourneyTest.h"

using namespace Gostop;
using namespace testing;

namespace {

using BetweenGamesTest = JourneyTest;

TEST_F(BetweenGamesTest, APlayerWhoArrivesWithNothingGetsTheLevelsStake) {
    OpenTable([] {
        GameData::UserInfo().SetLevel(7);
        GameData::UserInfo().SetMoney(0);
        GameData::UserInfo().SetOtherMoney(-1);
    });
    ASSERT_TRUE(WaitForMyTurn());
    EXPECT_EQ(HouseData::MyLevel, 7);
    EXPECT_EQ(HouseData::MyMoney, GameData::BotLevelData().GetBotLevel(7).Money);
    EXPECT_EQ(HouseData::OtherMoney, HouseData::MyMoney);
}

TEST_F(BetweenGamesTest, WithBothPursesEmptyTheLevelRisesBeforeThePlayerIsRevived) {
    OpenTable();
    ASSERT_TRUE(WaitForMyTurn());
    GameData::UserInfo().SetMoney(0);
    GameData::UserInfo().SetOtherMoney(0);
    ReqLogic::ReqNewGame();
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    const auto level = GameData::BotLevelData().GetBotLevel(2);
    EXPECT_EQ(HouseData::MyLevel, 2);
    EXPECT_EQ(HouseData::MoneyPerPoint, level.Mpp);
    EXPECT_EQ(HouseData::MyMoney, level.Money);
    EXPECT_EQ(HouseData::OtherMoney, level.Money);
}

} // namespace
