// Wherever the player waits on the cloud, the loading dialog shows once the wait has lasted a second, and goes when it
// ends; a shorter wait shows nothing.
#include "Game/InGame/bridge/FromLogic.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/global/GlobalPopup.h"
#include "host/Clock.h"
#include "journeys/boot/BootTest.h"

using namespace testing;

namespace {

// The menu and the table's tools are always there.
constexpr std::size_t kBareControls = 2;

class SlowServiceTest : public BootTest {
protected:
    static bool IsLoading() {
        return GlobalPopup::globalPopupList().CheckPopupActive(PopupManager::Instance(), GLOBAL_POPUP::NETWORK_LOADING);
    }

    // The dialog comes only after the second, and stays while the service is held up.
    void ExpectLoadingWhileHeldUp() {
        driver.Wait(700);
        EXPECT_FALSE(IsLoading()) << "too early";
        driver.Wait(600);
        EXPECT_TRUE(IsLoading());
        Snap("loading");
        driver.Wait(2000);
        EXPECT_TRUE(IsLoading());
    }

    bool ReachesResult() {
        return PlayUntil([this] { return driver.FindControl("resultNext").has_value(); });
    }
};

TEST_F(SlowServiceTest, BetweenGames) {
    OpenTable();
    ASSERT_TRUE(ReachesResult());
    driver.Wait(6000);
    Fault("stall database.read always");
    ASSERT_TRUE(driver.Tap("resultNext"));
    ExpectLoadingWhileHeldUp();
    Fault("clear");
    EXPECT_TRUE(WaitForMyTurn());
    EXPECT_FALSE(IsLoading());
}

TEST_F(SlowServiceTest, WhileTheBootReadsTheRecord) {
    OpenTable();
    Launch();
    ASSERT_TRUE(driver.WaitUntil([] { return IntroScene::Instance() && State() == STATE_INTRO::POLICY_TERMS; }));
    Fault("stall database.read always");
    ExpectLoadingWhileHeldUp();
    Fault("clear");
    EXPECT_TRUE(ReachesTable());
    EXPECT_FALSE(IsLoading());
}

// The table waits on the cloud while a call is on its way, the table plays nothing and offers nothing to tap.
TEST_F(SlowServiceTest, WithSixSecondsOfLatencyTheTableNeverWaitsASecondWithoutSayingSo) {
    OpenTable();
    Fault("latency 6000");
    double waitsSince = Host::Clock::Time();
    double longest = 0;
    const int goal = GameData::UserInfo().playCount + 2;
    ASSERT_TRUE(PlayUntil([&] {
        const FromLogic* table = FromLogic::Instance();
        const bool waits = table && table->IsIdle() && !IsMyTurn() && !IsLoading() &&
                           driver.Controls().size() <= kBareControls &&
                           Platform::FaultInjector::Get().LongestCallInFlight() > 0;
        if (!waits)
            waitsSince = Host::Clock::Time();
        longest = std::max(longest, Host::Clock::Time() - waitsSince);
        return GameData::UserInfo().playCount >= goal;
    }));
    EXPECT_LE(longest, PatientNLP::kPatienceSeconds + 0.1);
}

// Between games the choice's commit and the next game's take turns on the cloud; each call is quick, but together they
// hold the table still for longer than a second.
TEST_F(SlowServiceTest, ShortWaitsInARowAreOneWaitToThePlayer) {
    OpenTable();
    ASSERT_TRUE(ReachesResult());
    driver.Wait(6000);
    Fault("latency 450");
    ASSERT_TRUE(driver.Tap("resultNext"));
    const double choice = Host::Clock::Time();
    double shown = 0;
    ASSERT_TRUE(driver.WaitUntil([&] {
        if (IsLoading() && shown == 0)
            shown = Host::Clock::Time() - choice;
        return !FromLogic::Instance()->IsIdle();
    }));
    EXPECT_GT(Host::Clock::Time() - choice, PatientNLP::kPatienceSeconds + 0.1) << "the waits no longer add up";
    EXPECT_NEAR(shown, PatientNLP::kPatienceSeconds, 0.1);
    Fault("clear");
    EXPECT_TRUE(WaitForMyTurn());
    EXPECT_FALSE(IsLoading());
}

} // namespace
