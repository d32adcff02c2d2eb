// The debug menu's buttons at the table, and the panels that they open.
#include "Game/Bot/BotPanDefine.h"
#include "Game/Bot/BotPlayer.h"
#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/cards/CardConst.h"
#include "devtools/table/InGameDebugHelper.h"
#include "devtools/table/InGameDebugLayer.h"
#include "devtools/table/TableSamples.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"
#include "host/scene/Scenes.h"
#include "journeys/tools/TableToolsTest.h"

#include <QDir>

#include <sys/resource.h>

using namespace testing;
using enum Gostop::CARD_INDEX;

namespace {

// What is tapped to get rid of whatever a button has opened.
constexpr std::string_view kDismissals[] = {"choice1",    "fourCardGo", "gukjinKeep", "shakeNo", "go",
                                            "closePanel", "localClose", "ok",         "cancel"};

// The tests share one live table each, opened by the test itself, and look at it through the
// driver's controls and texts, the log, or the properties of a debug panel.
class TableButtonsTest : public TableToolsTest {
protected:
    // The result of the search is dereferenced at once, so a T must exist under the debug layer by
    // then. A release game has no such layer, so this can only be used after Open.
    template <class T>
    static T& Panel() {
        return *Host::Find<T>(InGameDebugLayer::Instance());
    }

    // Closes whatever is open one layer at a time, reading the controls afresh after each tap,
    // because closing one popup may uncover or bring up another. It ends at the first look that
    // finds no known name, or when a tap fails.
    void DismissEverything() const {
        const auto tapOne = [this] {
            // The order is that of the controls on the screen, not of kDismissals. It returns
            // after the first match, since the list dates from before the tap and may no longer
            // hold.
            for (const Control& control : driver.Controls())
                if (std::ranges::count(kDismissals, control.name) > 0)
                    return driver.Tap(control.name);
            return false;
        };
        // The wait comes before the look, so that a popup still on its way is seen and one just
        // closed is gone.
        do
            driver.Wait(500);
        while (tapOne());
    }
};

TEST_F(TableButtonsTest, TheGameIsStillPlayableAfterEveryButton) {
    Open(Deal{});
    std::vector<std::string> paths;
    // The paths are copied before the first press, so that the loop below does not depend on the
    // menu while its buttons are being used.
    for (const auto& [button, action] : Panel<InGameDebugHelper>().GetMethodEnumerator())
        paths.push_back(button.path);
    // Counted before anything is removed or added, so a new or lost button fails here and this
    // test's list has to be looked at again.
    ASSERT_EQ(paths.size(), 55);
    // These buttons end the process or throw, and have the next test to themselves.
    std::erase_if(paths, [](const std::string& path) { return path.starts_with("FirebaseTest"); });
    paths.insert(paths.end(), {"ResultPopup", "Debug/Log Share", "Debug/탄 표시"});

    // Counting from 10 gives each picture two digits, as there are at most 58 paths and so no
    // number above 67. The pictures then sort in the order of the presses.
    for (int number = 10; const std::string& path : paths) {
        PressButton(path);
        driver.Wait(700);
        Snap(fmt::format("button-{}", number++));
        DismissEverything();
        // A button that leaves the game stuck ends the test here, because the presses after it
        // would fail for the same reason and hide which one did it.
        ASSERT_TRUE(driver.WaitUntil([&] { return IsMyTurn() && driver.FindControl("myCaptures"); })) << path;
        // The engine refuses what it is not waiting for.
        EXPECT_THAT(driver.TakeErrors(), Each(HasSubstr("RACE Unknown"))) << path;
    }
    EXPECT_TRUE(PlayGames(1));
}

TEST_F(TableButtonsTest, EachCrashEndsTheProcess) {
    // In this style the child process runs the test binary again from the start of this test,
    // instead of going on from a bare fork, which is unreliable once there are threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A run that crashes leaves its data folder behind, so that goes inside this test's own.
    const QByteArray temporary = QDir::tempPath().toUtf8();
    // On Unix QDir::tempPath reads this variable, and child processes inherit it. The old value is
    // put back once the last crash is over.
    qputenv("TMPDIR", folder.path().toUtf8());
    // Runs only in the child processes, so neither the limit nor the opened table touches this
    // one. For example, "Crash_Abort" presses FirebaseTest/ForceCrash_Abort.
    const auto crash = [this](std::string_view kind) {
        // Zero for both the soft and the hard limit, so that the intended crashes write no core
        // files.
        const rlimit noCoreFile{};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        Open(Deal{});
        PressButton(fmt::format("FirebaseTest/Force{}", kind));
    };
    EXPECT_DEATH(crash("AndroidCrash"), "This is a test crash, ignore");
    for (const char* kind : {"Abort", "AccessViolation", "FatalError", "RuntimeAbort", "PureVirtualFunction"})
        EXPECT_DEATH(crash(fmt::format("Crash_{}", kind)), "") << kind;
    qputenv("TMPDIR", temporary);

    Open(Deal{});
    // This button only throws, so it is pressed in the test's own process: the exception has to be
    // logged and reported, and the game has to go on.
    PressButton("FirebaseTest/ForceCrash");
    EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr("test exception please ignore")));
    EXPECT_TRUE(std::filesystem::exists(app->DataDir() / "reports/crashes.jsonl"));
    EXPECT_FALSE(driver.Sees("Debug Menu")) << "the menu hides before the button throws";
    EXPECT_TRUE(PlayGames(1));
}

TEST_F(TableButtonsTest, TheBotsInformationOpensAtOnceAndClosesAlone) {
    Open(Deal{});
    PressButton("Ingame/봇 디버깅정보");
    // Far shorter than the waits after other buttons, since the panel must not wait for the
    // opponent's move.
    driver.Wait(100);
    EXPECT_TRUE(driver.Sees("봇 디버깅정보"));
    EXPECT_TRUE(driver.Sees("strategy :"));
    Snap("opponent-information");
    ASSERT_TRUE(driver.Tap("closePanel"));
    EXPECT_FALSE(driver.Sees("봇 디버깅정보"));
    EXPECT_TRUE(driver.FindControl("opponentDetails")) << "the opponent's hand stays on show";
    EXPECT_TRUE(PlayGames(1));
}

TEST_F(TableButtonsTest, TheLogIsShared) {
    Open(Deal{});
    // Kept in the log only because Open has set the level to verbose.
    Debug::LogVerb("a line to share");
    PressButton("Debug/Log Share");
    // Both texts must be in the same entry, so the line logged above does not count by itself.
    EXPECT_EQ(Logged("Sharing ZPH console log/", "a line to share"), 1) << "the shared text holds the log";
}

TEST_F(TableButtonsTest, TheTwoCardMissionNamesNoFailure) {
    const Gostop::JsonDictionary two = TableSamples::MissionOfTwo().RequireDictionary("mission");
    const Gostop::JsonDictionary three = TableSamples::MissionOfThree().RequireDictionary("mission");
    EXPECT_FALSE(two.HasKey("mission_fail"));
    // The key is looked for first, because a missing one would also be read as false.
    EXPECT_TRUE(three.HasKey("mission_fail") && !three.GetBool("mission_fail"));
    Open(Deal{});
    PressButton("Mission/ShowTest_2장");
    driver.Wait(1500);
    Snap("mission-two");
    EXPECT_EQ(Logged("key = mission_fail / value is NOT bool type"), 1) << "read as none, with a warning";
}

TEST_F(TableButtonsTest, TheReleaseGameHasNoneOfIt) {
    // Overrides what the fixture's constructor has set, and must come before the table opens.
    options.isRelease = true;
    OpenTable();
    ASSERT_TRUE(WaitForMyTurn());
    EXPECT_EQ(InGameDebugLayer::Instance(), nullptr);
}

TEST_F(TableButtonsTest, TheFilesDealIsDealt) {
    Open(Deal{});
    // Without the automatic start, the reset leaves the table idle, so that the file's deal can be
    // requested before the last button starts the game.
    ZPH_Environment::Instance().AutoStart = false;
    PressButton("Ingame/패 초기화");
    driver.Wait(3000);
    PressButton("Ingame/파일 탄 요청");
    PressButton("Ingame/게임 시작");
    ASSERT_TRUE(WaitForMyTurn());
    for (const char* card : {"hand M1_CAP", "hand M3_CAP", "hand M8_CAP", "hand M11_CAP", "hand M12_CAP_BE"})
        EXPECT_TRUE(driver.FindControl(card)) << card;
}

TEST_F(TableButtonsTest, SwitchesFlipBothWays) {
    Open(Deal{});
    Snap("table");
    // The switch starts on, so the first press takes the control away and the second brings it
    // back. PressButton still works in between, because it opens the menu with a key and not with
    // that control.
    for (const bool isOn : {false, true}) {
        PressButton("Ingame/디버깅OnOff");
        EXPECT_EQ(driver.FindControl("summonDebugMenu").has_value(), isOn);
    }
    // The profiler starts off, so three presses show it, hide it and show it again. Times(0)
    // demands that no text matches.
    for (const int overlays : {1, 0, 1}) {
        PressButton("Ingame/프로파일러");
        driver.Wait(100);
        EXPECT_THAT(driver.Texts(), Contains(HasSubstr("Frame Time (calc) :")).Times(overlays));
    }
}

TEST_F(TableButtonsTest, AFailedReviewRequestLaunchesNothing) {
    Open(Deal{});
    // Set only after Open, so that the table itself opens undisturbed.
    Fault("fail any");
    PressButton("Ingame/리뷰 테스트-1");
    driver.Wait(2000);
    // The first step is logged before the request fails, and the second must never be reached.
    EXPECT_EQ(Logged("리뷰 팝업 테스트 -1"), 1);
    EXPECT_EQ(Logged("리뷰 팝업 테스트 -2"), 0);
}

TEST_F(TableButtonsTest, DeletingTheLocalDataTakesTheCachedRecordAlong) {
    Open(Deal{});
    const auto cache = [] { return UserDefault::GetString(UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_CACHE); };
    // A cached record must be there beforehand, or the check after the button would prove nothing.
    ASSERT_NE(cache(), "");
    PressButton("Debug/로컬 데이터 삭제");
    EXPECT_EQ(cache(), "");
    EXPECT_TRUE(PlayGames(1));
}

TEST_F(TableButtonsTest, TheOpponentsPanelFollowsTheGameAndSetsTheOpponentUp) {
    Open(Deal{.leader = {M5_PEE1}, .follower = {M1_PEE1}});
    const auto cards = [](const char* list) { return Panel<BotDebugMenu>().property(list).value<QList<int>>(); };
    EXPECT_EQ(cards("otherCardList").size(), 10);
    // Once the turn is back, the opponent has played one card too, so its ten cards are nine and
    // the selected one is the M1_PEE1 that it was dealt.
    ASSERT_TRUE(PlayCard(M5_PEE1) && WaitForMyTurn());
    EXPECT_EQ(cards("otherCardList").size(), 9);
    EXPECT_THAT(cards("selectCard"), ElementsAre(ToNumber(M1_PEE1)));

    UseDrawer("openOpponent");
    Enter("botLevel", "40");
    Enter("botStrategy", "62.5");
    Enter("normalDeal", "3");
    Enter("lowDeal", "1");
    ASSERT_TRUE(driver.Tap("applyBot"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("REQ_GAME_START")));
    // Both deal fields were filled in, and the low one counts: the seed is its 1, not the normal
    // deal's 3.
    EXPECT_EQ(BotPanDefine::Instance().constSeedValue, 1);
    EXPECT_EQ(BotPanDefine::Instance().cheatTanType, BALANCE_TAN_TYPE::LowLevel);
    // The level and strategy are looked for in the game that follows the reset.
    PressButton("Ingame/패 초기화");
    ASSERT_TRUE(WaitForMyTurn() && driver.Tap("opponentDetails"));
    EXPECT_TRUE(driver.Sees("Level[40] strategy :62.5%"));
    Snap("opponent");
}

TEST_F(TableButtonsTest, TheOpponentsPanelRefusesALevelThatNoPlayCouldReach) {
    Open(Deal{});
    const int level = GameData::UserInfo().Level();
    UseDrawer("openOpponent");
    // Zero and 1000000 lie just outside the range on either side, and 2147483647 is the largest
    // 32-bit integer. The others are a fraction, a word and no text.
    for (const char* refused : {"0", "-5", "2147483647", "1000000", "2.5", "열", ""}) {
        SCOPED_TRACE(refused);
        Enter("botLevel", refused);
        ASSERT_TRUE(driver.Tap("applyBot"));
        EXPECT_TRUE(driver.WaitUntil([this] { return driver.Sees("Level must be a whole number from 1 to 999999"); }));
        // The message must be gone before the next value, or the wait above would be met by the
        // old one.
        ASSERT_TRUE(driver.Tap("ok"));
        driver.Wait(500);
        // A refusal applies nothing at all: the level stays, and the debug setting is not switched
        // on.
        EXPECT_EQ(GameData::UserInfo().Level(), level);
        EXPECT_FALSE(BotPanDefine::Instance().debugSetting);
    }
}

TEST_F(TableButtonsTest, TheOpponentsPanelHasAPictureForEachDummyCard) {
    // The follower holds three M3 cards and the fourth lies on the floor, so it can play them as a
    // bomb, which puts two BOMB cards into its hand.
    Open(Deal{.leader = {M5_PEE1}, .follower = {M3_CAP, M3_PEE1, M3_PEE2}, .floor = {M3_TEE_HONG}});
    ASSERT_TRUE(PlayCard(M5_PEE1) && WaitForMyTurn());
    Snap("opponent-dummies");
    EXPECT_THAT(Panel<BotDebugMenu>().property("otherCardList").value<QList<int>>(), Contains(ToNumber(BOMB)).Times(2));
}

TEST_F(TableButtonsTest, AnEffectPlaysForTheChosenSideEvenWithoutItsCard) {
    Open(Deal{});
    UseDrawer("openEffects");
    ASSERT_TRUE(driver.Tap("effectType"));
    Snap("effect-kinds");
    ASSERT_TRUE(driver.Tap("Godori") && driver.Tap("otherEffect") && driver.Tap("runEffect"));
    EXPECT_EQ(Logged("Effect Show Godori//OTHER"), 1);

    ASSERT_TRUE(driver.Tap("effectType") && driver.Tap("Tear") && driver.Tap("runEffect"));
    // Godori is logged with the chosen side, but Tear with a position, here that of the card it
    // plays on.
    EXPECT_EQ(Logged("Effect Show Tear//(-143, "), 1);
    driver.Wait(400);
    Snap("effect");
    // Takes the card away. The effect must then fall back to the origin instead of failing.
    Panel<EffectDebugMenu>().setProperty("cardTransform", QVariant::fromValue<QQuickItem*>(nullptr));
    ASSERT_TRUE(driver.Tap("runEffect"));
    EXPECT_EQ(Logged("Effect Show Tear//(0, 0, 0)"), 1);
}

TEST_F(TableButtonsTest, TheStatisticsAreThoseOfTheOpening) {
    Open(Deal{});
    GameData::UserInfo().SetMoney(12'345'678'901);
    ASSERT_TRUE(driver.Tap("tableTools"));
    Snap("drawer");
    ASSERT_TRUE(driver.Tap("openStatistics"));
    // Changed after the panel has opened, so a panel that followed the record would now show 5.
    GameData::UserInfo().SetMoney(5);
    EXPECT_THAT(driver.Texts(), IsSupersetOf({" Money : 12,345,678,901 ", "TotalPlayCount :0"}));
}

TEST_F(TableButtonsTest, AMadeUpResultLeadsToANewGame) {
    Open(Deal{});
    const int level = GameData::UserInfo().Level();
    EXPECT_TRUE(driver.FindControl("opponentDetails"));
    PressButton("ResultPopup");
    ASSERT_TRUE(driver.Tap("resultType") && driver.Tap("승리") && driver.Tap("gobak") && driver.Tap("allIn"));
    Enter("winScore", "21");
    Enter("streak", "4");
    Enter("money", "7700");
    // Too large for a 32-bit integer, so the field keeps the 7700 typed before it, as deltaMoney
    // shows below.
    Enter("money", "99999999999");
    EXPECT_FALSE(driver.FindControl("multiple"));
    Snap("result-form");
    ASSERT_TRUE(driver.Tap("runResult"));
    // The abandoned game's hand has gone with it.
    EXPECT_FALSE(driver.FindControl("opponentDetails"));
    const GameResult& result = GameData::Result();
    EXPECT_EQ(result.winnerScore.TotalScore, 21);
    EXPECT_EQ(result.winnerScore.ToJson().GetInt("gobak_multi"), 88);
    EXPECT_EQ(result.deltaMoney, 7700);
    EXPECT_EQ(GameData::UserInfo().recordUserInfo.WinningStreak, 4);
    driver.Wait(3000);
    Snap("result-made-up");
    // The drawer's handle would lie over the sheet's edge.
    EXPECT_FALSE(driver.FindControl("tableTools"));

    ASSERT_TRUE(PlayUntil(IsMyTurn));
    ExpectTableShowsTheEngine();
    // The made-up win raises the level like a played one, though the engine never sent a result of
    // its own.
    EXPECT_EQ(GameData::UserInfo().Level(), level + 1);
    EXPECT_EQ(Logged("ANS_GAME_RESULT"), 0);

    PressButton("ResultPopup");
    // The form still holds the amount from its last use.
    EXPECT_TRUE(driver.Sees("7700"));
    ASSERT_TRUE(driver.Tap("resultType") && driver.Tap("무승부"));
    // A draw ignores the streak that is typed in, so the record keeps its 4 and does not take the
    // 9.
    Enter("streak", "9");
    ASSERT_TRUE(driver.Tap("runResult"));
    EXPECT_EQ(GameData::UserInfo().recordUserInfo.WinningStreak, 4);
    EXPECT_TRUE(PlayGames(1));
}

} // namespace
