/*
 * Follows what happens around a game: stakes and levels, booking of results, a conflict with the
 * cloud's record, dialogs, the tutorial and the conditions for a start. Most tests prepare the
 * saved user or the settings in the callback of OpenTable, before the first deal, then compare the
 * engine's HouseData with GameData once a turn or a game is over.
 */
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/ReqLogic.h"
#include "engine/HouseData.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/popup/global/GlobalPopup.h"
#include "journeys/JourneyTest.h"
#include "online/FirebaseManager.h"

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
    // Neither 0 nor -1 is taken over as a purse: both sides start with the money of level 7.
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
    // The stake and both purses must come from level 2. Reviving the player before raising the
    // level would leave the amounts of the level before.
    const auto level = GameData::BotLevelData().GetBotLevel(2);
    EXPECT_EQ(HouseData::MyLevel, 2);
    EXPECT_EQ(HouseData::MoneyPerPoint, level.Mpp);
    EXPECT_EQ(HouseData::MyMoney, level.Money);
    EXPECT_EQ(HouseData::OtherMoney, level.Money);
}

TEST_F(BetweenGamesTest, AFinishedGameIsBookedAndReported) {
    std::vector<AppTrackingEventType> events;
    OpenTable([&] {
        // Subscribing inside the callback comes early enough to catch the event for entering the
        // game.
        GameData::AppTrackingEventPublisher().OnEvent(this, [&](const auto& event) { events.push_back(event.type); });
    });
    // A copy, while the later one is a reference to the live record. That is why the wait below
    // can see the commit counter rise.
    const RemoteUserInfo before = GameData::UserInfo();
    ASSERT_TRUE(PlayGames(1));
    const RemoteUserInfo& after = GameData::UserInfo();
    EXPECT_EQ(after.Money(), HouseData::MyMoney);
    EXPECT_EQ(after.OtherMoney(), HouseData::OtherMoney);
    EXPECT_EQ(after.Point(), before.Point() + GameData::ServiceData().GamePoint);
    // Win, loss or draw, the three totals must add up to one game, so the test does not depend on
    // the outcome.
    EXPECT_EQ(after.recordUserInfo.TotalWin() + after.recordUserInfo.TotalLose() + after.recordUserInfo.TotalDraw, 1);
    EXPECT_TRUE(driver.WaitUntil([&] { return after.commitCounter > before.commitCounter; }));
    using enum AppTrackingEventType;
    EXPECT_THAT(events, IsSupersetOf({ingame__enter, point__get, ingame__result}));
    // The event handler refers to the local list of events, so the game is stopped while that list
    // still exists.
    Stop();
}

TEST_F(BetweenGamesTest, TheCloudsRecordVoidsTheGameAndNothingOverwritesIt) {
    constexpr std::int64_t kMoneyElsewhere = 777'000;
    OpenTable();
    ASSERT_TRUE(WaitForMyTurn());
    // The other commit lands while a game is under way, so the conflict shows only when that game
    // is booked. The three taps then have to follow in this order.
    CommitElsewhere(kMoneyElsewhere);
    ASSERT_TRUE(PlayGames(1));
    for (const char* control : {"useRemote", "confirmChoice", "closeChoice"})
        ASSERT_TRUE(driver.Tap(control)) << control;
    ASSERT_TRUE(WaitForMyTurn());
    // Choosing the cloud's record drops the game just finished: it is not counted, and the money
    // is the 777,000 committed elsewhere, in the saved record and in the engine alike.
    EXPECT_EQ(GameData::UserInfo().playCount, 0);
    EXPECT_EQ(GameData::UserInfo().Money(), kMoneyElsewhere);
    EXPECT_EQ(HouseData::MyMoney, kMoneyElsewhere);
    EXPECT_TRUE(driver.Sees(std::to_string(GameData::UserInfo().Point())));
    ExpectTableShowsTheEngine();
}

TEST_F(BetweenGamesTest, ADialogKeepsTheBackKeyThroughANewGame) {
    OpenTable();
    ASSERT_TRUE(WaitForMyTurn());
    // The dialog is opened before the new game, which must neither close it nor take the back key
    // from it.
    GlobalPopup::MessageBox("still here");
    ReqLogic::ReqNewGame();
    ASSERT_TRUE(WaitForMyTurn());
    driver.Back();
    EXPECT_TRUE(driver.WaitUntil([&] { return !PopupManager::hasPopup(); }, 1000));
}

TEST_F(BetweenGamesTest, TheFirstRunDealsOnlyAfterTheTutorial) {
    // False stands for a tutorial that has not been shown yet, and the deal is held until it is
    // skipped.
    OpenTable([] { UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL, false); });
    EXPECT_FALSE(driver.WaitUntil(IsMyTurn, 10'000));
    Snap("first-run");
    ASSERT_TRUE(driver.Tap("tutorialSkip"));
    EXPECT_TRUE(WaitForMyTurn());
}

TEST_F(BetweenGamesTest, WithoutASignedInUserNoGameStarts) {
    OpenTable([] { FirebaseManager::Instance()->SignOut(); });
    EXPECT_FALSE(driver.WaitUntil(IsMyTurn, 10'000));
    EXPECT_TRUE(driver.Sees("유저 정보가 없음"));
    EXPECT_THAT(driver.TakeErrors(), Not(IsEmpty()));
}

TEST_F(BetweenGamesTest, OnlyADevelopersBuildMayWaitToBeStarted) {
    // A release build ignores the switch and deals, so the wait gives true; the other build gives
    // false. It goes last because the request below needs a table that is still waiting.
    for (const bool isRelease : {true, false}) {
        options.isRelease = isRelease;
        OpenTable([] { ZPH_Environment::Instance().AutoStart = false; });
        EXPECT_EQ(driver.WaitUntil(IsMyTurn, 10'000), isRelease);
    }
    ReqLogic::ReqGameStart();
    EXPECT_TRUE(WaitForMyTurn());
    Snap("developer-table");
}

} // namespace
