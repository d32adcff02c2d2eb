// Whichever call the boot awaits stalls for good, the player meets a way on within the call's time limit: the table,
// or the dialog that the call's failure brings, with its button. While the boot waits on the call, the back key asks
// whether to leave, and closing that question leaves the wait running.
#include "framework/popup/PopupManager.h"
#include "framework/popup/global/GlobalPopup.h"
#include "host/Clock.h"
#include "journeys/boot/BootTest.h"
#include "online/ServiceTimeLimit.h"
#include "online/games/SocialManager.h"
#include "platform/local/phone/LocalAppStore.h"

#include <map>

using namespace testing;
using Host::RuntimePlatform;

namespace {

constexpr const char* kLeave = "게임을 종료하시겠습니까?";

struct Case {
    std::string fault;
    RuntimePlatform platform = RuntimePlatform::Desktop;
    bool isFirstLaunch = true;
    const char* signIn = "guestLogin";
    // The store offers an update to this version, which the cloud publishes.
    const char* update = nullptr;
};

class StalledCallTest : public BootTest {
protected:
    static bool IsLoading() {
        return GlobalPopup::globalPopupList().CheckPopupActive(PopupManager::Instance(), GLOBAL_POPUP::NETWORK_LOADING);
    }

    bool IsThroughTheBoot() const {
        return Host::Scenes::ActiveName() == "InGameUI" ||
               (IntroScene::Instance() && State() == STATE_INTRO::PLAY_INGAME);
    }

    // A Google player who uses the games service, as every boot after the first finds them.
    void SignUpWithGoogle() {
        Launch();
        ASSERT_TRUE(ReachesLoginPanel());
        ASSERT_TRUE(driver.Tap("googleLogin") && driver.Tap("account1") && driver.Tap("account1"));
        ASSERT_TRUE(PassBoot());
        Stop();
    }

    // Launches with the guest's first sign-in stalled for as long as the test likes, and leaves the player on the
    // sign-in panel once they have seen it fail.
    void SeeTheGuestsSignInFail() {
        Launch();
        Fault("stall auth.signIn");
        ASSERT_TRUE(ReachesLoginPanel());
        ASSERT_TRUE(driver.Tap("guestLogin"));
        ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindControl("ok").has_value(); }));
        ASSERT_TRUE(driver.Sees("FE003") && driver.Tap("ok"));
    }

    // Plays the boot under the fault until the player meets the failure's dialog or gets through, taking each step
    // that asks them on the way. Gives whether the failure's dialog came.
    bool BootUnder(const Case& stalled, double quietSeconds = kServiceTimeLimitSeconds + 2) {
        if (stalled.update) {
            Publish("appVersion", stalled.update);
            Platform::LocalAppStore(options.dataDir, Platform::FaultInjector::Get()).Offer(700);
        }
        Launch();
        Fault(stalled.fault);
        const double start = Host::Clock::Time();
        double since = start;
        bool hasTriedBack = false;
        // Each step is taken once; the two pickers of a Google player offer the same account.
        std::map<std::string, int> taps;
        while (!IsThroughTheBoot() && !app->HasQuit()) {
            driver.Wait(250);
            const std::vector<Control> controls = driver.Controls();
            const auto wayOn = std::ranges::find_if(controls, [&](const Control& control) {
                return std::ranges::count(
                           std::array{"ok", "agreeAll", "start", "account1", "localUpdate", stalled.signIn},
                           control.name) > 0 &&
                       taps[control.name] < (control.name == "account1" ? 2 : 1);
            });
            if (wayOn != controls.end() && wayOn->name == "ok") {
                // The call had its whole time limit, over which the loading dialog showed why the player waited.
                EXPECT_TRUE(hasTriedBack) << "no loading dialog, and so no back key, over the wait";
                Snap("stalled-call-failure");
                return true;
            }
            if (wayOn != controls.end()) {
                ++taps[wayOn->name];
                driver.Tap(wayOn->point);
                since = Host::Clock::Time();
                continue;
            }
            if (IsLoading() && !hasTriedBack) {
                hasTriedBack = true;
                driver.Back();
                driver.Wait(500);
                EXPECT_TRUE(driver.Sees(kLeave)) << "the back key over the wait";
                Snap("stalled-call-leave");
                EXPECT_TRUE(driver.Tap("cancel"));
                driver.Wait(500);
                EXPECT_FALSE(driver.Sees(kLeave));
                EXPECT_FALSE(IsThroughTheBoot() || driver.FindControl("ok")) << "the wait runs on";
            }
            if (Host::Clock::Time() - since > quietSeconds || Host::Clock::Time() - start > 120) {
                ADD_FAILURE() << "nothing to tap for " << Host::Clock::Time() - since << " s, at "
                              << static_cast<int>(State());
                Snap("stalled-call-stuck");
                return false;
            }
        }
        EXPECT_FALSE(app->HasQuit());
        return false;
    }
};

TEST_F(StalledCallTest, EveryCallOfTheBootLeadsOnWithinItsTimeLimit) {
    std::vector<Case> cases;
    for (const RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::Android})
        for (const bool isFirstLaunch : {true, false}) {
            for (const char* call : {"cloud.checkDependencies", "auth.signIn", "database.write", "database.listen"})
                cases.push_back({fmt::format("stall {} always", call), platform, isFirstLaunch});
            for (int nth = 1; nth <= 10; ++nth)
                cases.push_back({fmt::format("stall database.read {}", nth), platform, isFirstLaunch});
        }
    // The Google account's picker takes the player as long as it takes, and what follows it has its limit.
    for (const char* call : {"account.signIn", "auth.signIn", "games.signIn"})
        for (const bool isFirstLaunch : {true, false})
            cases.push_back(
                {fmt::format("stall {} always", call), RuntimePlatform::Android, isFirstLaunch, "googleLogin"});

    // On a phone the store checks for the update that the cloud publishes, downloads it and installs it; a minor one
    // only during play.
    for (const char* call : {"store.check", "store.download", "store.install"})
        for (const char* update : {"7.00", "6.04"})
            cases.push_back(
                {fmt::format("stall {} always", call), RuntimePlatform::Android, false, "guestLogin", update});

    int failures = 0;
    if (const char* only = std::getenv("GOSTOP_STALLED"))
        std::erase_if(cases, [only](const Case& stalled) { return stalled.fault.find(only) == std::string::npos; });
    for (int index = 0; const Case& stalled : cases) {
        SCOPED_TRACE(fmt::format("{} on {}, {}", stalled.fault,
                                 stalled.platform == RuntimePlatform::Android ? "a phone" : "the desktop",
                                 stalled.isFirstLaunch ? "at the first launch" : "for a returning player"));
        options.dataDir = folder.path().toStdString() + fmt::format("/case{}", index++);
        options.cloudFile = options.dataDir / "cloud.sqlite";
        options.platform = stalled.platform;
        options.edition = stalled.platform == RuntimePlatform::Android ? "Alder" : "Birch";
        if (!stalled.isFirstLaunch && stalled.signIn == std::string_view("googleLogin"))
            ASSERT_NO_FATAL_FAILURE(SignUpWithGoogle());
        else if (!stalled.isFirstLaunch)
            ASSERT_NO_FATAL_FAILURE((OpenTable(), Stop()));
        failures += BootUnder(stalled) ? 1 : 0;
        Fault("clear");
        driver.Wait(1000);
        if (stalled.fault.find("games.signIn") != std::string::npos)
            EXPECT_FALSE(SocialManager::Instance()->IsAuthenticated()) << "a late sign-in that nobody checked";
        driver.TakeErrors();
        Stop();
    }
    EXPECT_GT(failures, 0);
}

} // namespace

namespace {

// The limit is for calls that will not come back, never for a slow network: each call of the boot takes 3 s more
// here, and the boot still leads to the table without a failure.
TEST_F(StalledCallTest, ThreeSecondsOfLatencyStayWellWithinTheLimit) {
    for (const bool isFirstLaunch : {true, false}) {
        SCOPED_TRACE(isFirstLaunch ? "at the first launch" : "for a returning player");
        if (!isFirstLaunch)
            ASSERT_NO_FATAL_FAILURE((OpenTable(), Stop()));
        EXPECT_FALSE(BootUnder({"latency 3000", RuntimePlatform::Desktop, isFirstLaunch}, 100)) << "a failure's dialog";
        EXPECT_TRUE(PassBoot());
        EXPECT_THAT(driver.TakeErrors(), IsEmpty());
        Stop();
    }
}

// The guest's sign-in stalls past its limit, and the player tries again, while it is on its way and once it has
// landed: one guest is signed in, and stays the player at the next launch.
TEST_F(StalledCallTest, ASignInThatLandsLateSignsNobodyInTwice) {
    Launch();
    Fault("stall auth.signIn");
    ASSERT_TRUE(ReachesLoginPanel());
    // Whoever the player is once a sign-in has let them on.
    std::optional<std::string> player;
    for (int attempt = 0; attempt < 2 && !player; ++attempt) {
        ASSERT_TRUE(driver.Tap("guestLogin"));
        ASSERT_TRUE(
            driver.WaitUntil([this] { return driver.FindControl("ok") || driver.FindControl("tutorialSkip"); }));
        if (driver.FindControl("tutorialSkip"))
            player = UserId();
        else
            ASSERT_TRUE(driver.Sees("FE003") && driver.Tap("ok"));
    }
    Fault("clear");
    driver.Wait(3000);
    if (!player) {
        ASSERT_TRUE(driver.Tap("guestLogin"));
        ASSERT_TRUE(PassBoot());
        player = UserId();
    }
    driver.Wait(3000);
    EXPECT_EQ(UserId(), *player) << "the late sign-in took the device over";
    driver.TakeErrors();
    Stop();
    Launch();
    ASSERT_TRUE(PassBoot());
    EXPECT_EQ(UserId(), *player);
}

} // namespace

namespace {

// The guest's sign-in stalls past its limit, and the player picks a Google account instead while it is on its way:
// once the guest's lands, the player is signed in with the account they picked last, not as that guest.
TEST_F(StalledCallTest, ASignInPickedWhileAnotherIsOnItsWayIsTheOneThatStands) {
    ASSERT_NO_FATAL_FAILURE(SeeTheGuestsSignInFail());
    ASSERT_TRUE(driver.Tap("googleLogin") && driver.Tap("account1"));
    driver.Wait(1000);
    Fault("clear");
    // The games service follows the Google account's sign-in.
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.Sees("게임 서비스 로그인"); }) && driver.Tap("account1"));
    ASSERT_TRUE(PassBoot());
    EXPECT_FALSE(FirebaseManager::Instance()->user.value().IsAnonymous) << "signed in as the guest";
    driver.TakeErrors();
}

} // namespace

namespace {

// The first sign-in never answers until the player has got in with another: that one goes through at once rather than
// wait for the first, and stays the player's once the first lands, and at the next launch.
TEST_F(StalledCallTest, ASignInThatNeverAnswersHoldsUpNoLaterOne) {
    for (int index = 0; const RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::Android})
        for (const std::string_view later : {"guestLogin", "googleLogin"}) {
            SCOPED_TRACE(
                fmt::format("then {} on {}", later, platform == RuntimePlatform::Android ? "a phone" : "the desktop"));
            options.dataDir = folder.path().toStdString() + fmt::format("/case{}", index++);
            options.cloudFile = options.dataDir / "cloud.sqlite";
            options.platform = platform;
            options.edition = platform == RuntimePlatform::Android ? "Alder" : "Birch";
            ASSERT_NO_FATAL_FAILURE(SeeTheGuestsSignInFail());
            const double retried = Host::Clock::Time();
            ASSERT_TRUE(driver.Tap(later));
            if (later == "googleLogin")
                ASSERT_TRUE(driver.Tap("account1") && driver.Tap("account1"));
            ASSERT_TRUE(PassBoot());
            EXPECT_LT(Host::Clock::Time() - retried, kServiceTimeLimitSeconds) << "the later sign-in waited";
            const std::string player = UserId();
            Fault("clear");
            driver.Wait(3000);
            EXPECT_EQ(UserId(), player) << "the late sign-in took the device over";
            driver.TakeErrors();
            Stop();
            Launch();
            ASSERT_TRUE(PassBoot());
            EXPECT_EQ(UserId(), player);
            EXPECT_EQ(FirebaseManager::Instance()->user.value().IsAnonymous, later == "guestLogin");
            driver.TakeErrors();
            Stop();
        }
}

} // namespace

namespace {

// The update that the store downloaded during play offers to be installed, and the installation never answers: the
// player sees why they wait, and within its limit is back at the table, to play on.
TEST_F(StalledCallTest, AnInstallThatNeverAnswersLeavesThePlayerAtTheTable) {
    options.platform = RuntimePlatform::Android;
    options.edition = "Alder";
    ASSERT_NO_FATAL_FAILURE((OpenTable(), Stop()));
    Publish("appVersion", "6.04");
    Platform::LocalAppStore(options.dataDir, Platform::FaultInjector::Get()).Offer(700);
    Launch();
    ASSERT_TRUE(driver.Tap("localUpdate"));
    ASSERT_TRUE(ReachesTable());
    Fault("stall store.install always");
    ASSERT_TRUE(driver.Tap("update"));
    driver.Wait(1250);
    EXPECT_TRUE(IsLoading());
    Snap("stalled-install");
    EXPECT_TRUE(driver.WaitUntil([] { return !IsLoading(); }, static_cast<int>(kServiceTimeLimitSeconds * 1000)));
    EXPECT_FALSE(driver.FindControl("update"));
    EXPECT_TRUE(PlayGames(1));
    EXPECT_FALSE(app->HasQuit());
    driver.TakeErrors();
}

} // namespace
