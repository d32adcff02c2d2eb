/*
 * Launches the app under many conditions and follows the boot to the table, to a dialog or to its
 * exit. A test sets its options and publishes configuration before Launch, since the boot reads
 * them on its way, and sets most faults right after it, while the boot is still running. OpenTable
 * comes first where the test needs a returning player, whose next boot asks for neither terms nor
 * sign-in.
 */
#include "framework/environment/ProjectSetting.h"
#include "framework/store/UserDefault.h"
#include "host/audio/AudioDevice.h"
#include "journeys/boot/BootTest.h"
#include "platform/local/phone/LocalAppStore.h"

using namespace testing;
using enum STATE_INTRO;
using Host::RuntimePlatform;

namespace {

bool IsAtTable() {
    // Looks once without waiting, so it can serve inside a WaitUntil, where ReachesTable would run
    // a wait of its own.
    return Host::Scenes::ActiveName() == "InGameUI";
}

bool HasRunBefore() {
    return UserDefault::GetBool(UserDefault::eKEY_BOOL::HAVE_ALREADY_RUN);
}

class EditionLaunchTest : public BootTest, public WithParamInterface<std::tuple<std::string, RuntimePlatform>> {};

TEST_P(EditionLaunchTest, TheFirstLaunchAsksItsWayToADealAndTheNextNeedsNoTap) {
    std::tie(options.edition, options.platform) = GetParam();
    const bool isBirch = options.edition == "Birch";
    Launch();
    EXPECT_TRUE(Sees("Ver 6.03"));
    SnapAt("agreeAll", "terms-" + options.edition);
    // The Birch edition asks for no consent to advertising, so it has neither this box nor,
    // further down, the toast that confirms the choice.
    EXPECT_EQ(driver.FindControl("agreeAds").has_value(), !isBirch);
    ASSERT_TRUE(ReachesLoginPanel());
    SnapAt("guestLogin", "login-" + options.edition);
    EXPECT_EQ(driver.Sees("수신"), !isBirch) << "the consent toast";
    EXPECT_FALSE(driver.Sees("로그인 중..."));

    ASSERT_TRUE(driver.Tap("guestLogin"));
    EXPECT_TRUE(Sees("게스트로 게임을 시작합니다."));
    ASSERT_TRUE(driver.Tap("tutorialSkip"));
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    std::vector<std::string> events = TakeEvents();
    // Only the first four events are fixed, as the table adds its own. Had there been fewer, the
    // list would be filled up with empty strings and the match would fail.
    events.resize(4);
    EXPECT_THAT(events, ElementsAre("first_action", "terms_agree", "guest_login", "loading_start"));
    EXPECT_EQ(RecordInCloud().Child("policyTerms").Value(), true);
    const std::string player = UserId();

    Launch();
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(UserId(), player);
    // Neither the terms nor the sign-in may be reported again, only the loading.
    EXPECT_THAT(TakeEvents(), ElementsAre("loading_start"));
    EXPECT_TRUE(PlayUntil(IsMyTurn));
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionLaunchTest,
                         Combine(Values("Alder", "Birch", "Cedar", "Maple", "Willow"),
                                 Values(RuntimePlatform::Desktop, RuntimePlatform::Android)),
                         [](const auto& info) {
                             // Gives names such as "AlderDesktop", since a test's name may hold
                             // only letters, digits and underscores and must be unique in its
                             // suite.
                             return std::get<0>(info.param) +
                                    (std::get<1>(info.param) == RuntimePlatform::Android ? "Android" : "Desktop");
                         });

using LaunchTest = BootTest;

TEST_F(LaunchTest, OnlyTheFirstLaunchNeedsANetwork) {
    Launch();
    Fault("offline");
    EXPECT_TRUE(EndsAt(INIT));
    SnapAt("종료", "first-offline");
    // A first launch that got nowhere must not count as a run, or the next one would not be
    // treated as the first.
    EXPECT_FALSE(HasRunBefore());
    EXPECT_TRUE(driver.Tap("종료"));
    EXPECT_TRUE(app->HasQuit());

    OpenTable();
    Launch();
    Fault("offline");
    EXPECT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().Money(), GameData::ServiceData().WelcomeMoney);
}

TEST_F(LaunchTest, AGameFinishedOfflineOutlivesACrashAndReachesTheCloudWithoutADialog) {
    OpenTable([] { Fault("offline"); });
    ASSERT_TRUE(PlayGames(1));
    const std::int64_t points = GameData::UserInfo().Point();
    // Proves that the result has not reached the cloud yet, so the count of 1 after the crash can
    // only come from what the device kept.
    ASSERT_EQ(CloudRecord().playCount, 0);

    CrashAndLaunch();
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(CloudRecord().playCount, 1);
    EXPECT_EQ(CloudRecord().Point(), points);
}

TEST_F(LaunchTest, TheBarGoesThroughEveryStateWithItsCaption) {
    OpenTable();
    Launch();
    // Slows the cloud's answers, so that the states last long enough to be seen between two polls.
    Fault("latency 300");
    std::vector<std::string> seen;
    driver.WaitUntil([&] {
        // Before the first caption this goes on waiting. Once something has been seen, a missing
        // scene or too few texts mean that the boot is over, and the wait ends.
        if (!IntroScene::Instance() || driver.Texts().size() < 2)
            return !seen.empty();
        const std::string now = fmt::format("{} {}", static_cast<int>(State()), driver.Texts().front());
        // A change of either the state or the caption makes a new entry, so states 2, 1, 3 and 4
        // are told apart although they share one caption.
        if (seen.empty() || seen.back() != now)
            seen.push_back(now);
        return false;
    });
    // With a kept sign-in, states 5 and 8 pass within one frame.
    EXPECT_THAT(seen, ElementsAre("0 데이터 초기화 중...", "2 최신버전 체크 중...", "1 최신버전 체크 중...",
                                  "3 최신버전 체크 중...", "4 최신버전 체크 중...", "6 플레이어 정보 확인 중...",
                                  "7 게임으로 이동 중..."));
}

TEST_F(LaunchTest, AStepThatFailsShowsOneErrorDialogWhoseButtonTriesAgain) {
    bool isFirstRun = true;
    // Each fault names its kind, the operation and the call it starts at, here the first, and
    // "always" keeps it on for the calls after that.
    for (const auto& [fault, code] :
         {std::pair{"fail cloud.checkDependencies 1 always", "Api Check dependency error ServiceError"},
          {"fail cloud.createApp 1 always", "Api Init Error ServiceError"},
          {"stall database.read 1 always", "FE003"}}) {
        SCOPED_TRACE(fault);
        Launch();
        Fault(fault);
        EXPECT_TRUE(EndsAt(INIT));
        EXPECT_THAT(driver.Texts(), Contains(code).Times(1));
        EXPECT_THAT(driver.Texts(), Contains("일시적인 오류가 발생했습니다.").Times(1));
        // The first round fails before any run has been recorded. Its recovery below goes on to
        // the terms and leaves the flag set, so the later rounds must find it.
        EXPECT_EQ(HasRunBefore(), !isFirstRun);
        EXPECT_THAT(driver.TakeErrors(), Not(IsEmpty()));
        Snap("boot-error");

        // Again and again while the fault lasts, and on at once when it has gone.
        ASSERT_TRUE(driver.Tap("ok"));
        // Gives the pressed dialog time to go, so that the code seen next belongs to a new one.
        driver.Wait(500);
        EXPECT_TRUE(Sees(code));
        Fault("clear");
        ASSERT_TRUE(driver.Tap("ok"));
        EXPECT_TRUE(Offers("agreeAll"));
        // Takes the errors of the retries, so that the next round's check sees only its own.
        driver.TakeErrors();
        isFirstRun = false;
    }
}

// Whichever read of the boot fails, and for as long as it fails, the player is one tap from the table.
TEST_F(LaunchTest, AfterAFailedReadTheDialogsButtonLeadsToTheTableOnceTheCloudIsBack) {
    OpenTable();
    ASSERT_TRUE(PlayGames(1));
    driver.Wait(1000);
    // Goes through the boot's reads one by one. When the boot makes fewer than that many, no
    // dialog comes and it reaches the table by itself, which the wait below allows for.
    for (int nth = 1; nth <= 12; ++nth) {
        SCOPED_TRACE(fmt::format("the reads from the {}th on fail", nth));
        Launch();
        Fault(fmt::format("fail database.read {} always", nth));
        ASSERT_TRUE(driver.WaitUntil([this] { return IsAtTable() || driver.FindControl("ok"); }));
        if (!IsAtTable()) {
            // The back key asks whether to leave, and leaves the way on where it was.
            driver.Back();
            driver.Wait(500);
            EXPECT_TRUE(driver.Sees("게임을 종료하시겠습니까?"));
            Snap("boot-error-exit");
            ASSERT_TRUE(driver.Tap("cancel"));
            // The fault is still on, so this try has to bring the dialog back. Only the next one,
            // after the fault is cleared, may go through.
            ASSERT_TRUE(driver.Tap("ok"));
            EXPECT_TRUE(Offers("ok")) << "the step fails again";
            Fault("clear");
            ASSERT_TRUE(driver.Tap("ok"));
            EXPECT_TRUE(ReachesTable());
        }
        // The finished game must be neither lost nor counted twice, whichever read failed.
        EXPECT_EQ(GameData::UserInfo().playCount, 1);
        driver.TakeErrors();
    }
}

TEST_F(LaunchTest, MaintenanceEndsTheBootBeforeTheVersionCheck) {
    // This version alone would bring up the required update, so ending at the banner shows that
    // maintenance is looked at first.
    Publish("appVersion", "7.00");
    Publish("maintainanceBanner", {{"active", true},
                                   {"message", "더 나은 서비스를 위해\n<b>점검</b>하고 있습니다."},
                                   {"date", "3월 2일 (월)"},
                                   {"start", "11:00"},
                                   {"end", "13:00"}});
    Launch();
    EXPECT_TRUE(EndsAt(MAINTAINANCE_BANNER));
    // The message's tags reach the screen's texts as they were written, and the two times are
    // joined into one line.
    EXPECT_THAT(driver.Texts(), IsSupersetOf(std::vector<Matcher<std::string>>{HasSubstr("<b>점검</b>"), "3월 2일 (월)",
                                                                               "11:00 ~ 13:00"}));
    Snap("maintenance");
    driver.Back();
    EXPECT_TRUE(app->HasQuit());
    EXPECT_EQ(State(), MAINTAINANCE_BANNER);
}

TEST_F(LaunchTest, AMajorUpdateQuitsAndAMinorOneGoesOnWhicheverButtonIsPressed) {
    for (const bool isMajor : {true, false})
        for (const std::string_view button : {"ok", "cancel"}) {
            SCOPED_TRACE(fmt::format("{} {}", isMajor, button));
            Publish("appVersion", isMajor ? "7.00" : "6.04");
            Launch();
            SnapAt(button, isMajor ? "update-major" : "update-minor");
            // The back key must not answer the dialog, so the boot has to be still at the version
            // check afterwards.
            driver.Back();
            EXPECT_TRUE(EndsAt(CHECK_VERSION));
            ASSERT_TRUE(driver.Tap(button));
            const std::string& store = Vosk::ProjectSetting::Instance().StoreLinks().updateURL;
            // The list holds the store's address once for "ok" and is empty for "cancel". Whether
            // the app quits depends on the version alone: from 6.03, 7.00 is a major step and 6.04
            // a minor one.
            EXPECT_EQ(app->OpenedUrls(), std::vector(button == "ok" ? 1 : 0, store));
            EXPECT_EQ(app->HasQuit(), isMajor);
            EXPECT_EQ(Offers("agreeAll"), !isMajor);
        }
}

TEST_F(LaunchTest, OnAPhoneTheStoreUpdatesAndTheDialogServesWhenItCannot) {
    options.platform = RuntimePlatform::Android;
    Publish("appVersion", "7.00");
    Launch();
    // The store has nothing to offer yet, so the boot falls back on its own dialog.
    EXPECT_TRUE(Sees("필수 업데이트"));
    EXPECT_TRUE(Offers("cancel")) << "no loading dialog is left over it";

    Platform::LocalAppStore(options.dataDir, Platform::FaultInjector::Get()).Offer(700);
    Launch();
    Fault("fail store.download");
    ASSERT_TRUE(driver.Tap("localUpdate"));
    // The download fails, and the same dialog has to take over from the store.
    EXPECT_TRUE(Sees("필수 업데이트"));

    Publish("appVersion", "6.04");
    Launch();
    ASSERT_TRUE(driver.Tap("localUpdate"));
    EXPECT_TRUE(PassBoot());
}

TEST_F(LaunchTest, AnUnreadableVersionMeansNoUpdate) {
    // The last value would be later than 6.03, but it is a number and not text, so it counts as
    // unreadable too.
    for (const boost::json::value& version : boost::json::array{nullptr, "7", "seven.one", 7.5}) {
        Publish("appVersion", version);
        Launch();
        EXPECT_TRUE(Offers("agreeAll")) << version;
    }
}

TEST_F(LaunchTest, TheCloudsConfigurationHoldsUnlessItsVersionIsLaterOrUnreadable) {
    Publish("welcome", {{"welcome_money", 777}});
    // Null and 1 let the cloud's values in. 2 is later than the app knows and "x" cannot be read,
    // so both leave the built-in ones, but only "x" is reported as an error.
    for (const auto& [version, isTaken] :
         {std::pair<boost::json::value, bool>{nullptr, true}, {1, true}, {2, false}, {"x", false}}) {
        Publish("dataVersion", version);
        Launch();
        ASSERT_TRUE(Offers("agreeAll")) << version;
        EXPECT_EQ(GameData::ServiceData().WelcomeMoney == 777, isTaken) << version;
        EXPECT_EQ(driver.TakeErrors().empty(), !version.is_string());
    }
}

class BootMusicTest : public BootTest {
protected:
    // A loopback device plays to no speaker and lets Peak render the mix itself.
    void OnStarted() override { Host::AudioDevice::OpenLoopback(); }

    // Of the mix's second half second, by when any click has died away.
    static float Peak() {
        const auto samples = Host::AudioDevice::Instance()->Render(std::chrono::seconds(1));
        return *std::max_element(samples.begin() + std::ssize(samples) / 2, samples.end());
    }
};

TEST_F(BootMusicTest, PlaysFromTheLaunchAndStopsBeforeTheTablesBegins) {
    Launch();
    ASSERT_TRUE(Offers("agreeAll"));
    EXPECT_GT(Peak(), 0.01);
    ASSERT_TRUE(ReachesLoginPanel() && driver.Tap("guestLogin") && ReachesTable());
    // The boot's music must have ended by the time the table is up, with the table's own not yet
    // begun.
    EXPECT_LT(Peak(), 0.001);
}

TEST_F(BootMusicTest, KeepsToAReturningPlayersSetting) {
    for (const bool isOn : {true, false}) {
        // Set while the table opens, so the next launch finds it stored.
        OpenTable([isOn] { UserDefault::SetBool(UserDefault::eKEY_BOOL::BGM_ON, isOn); });
        Launch();
        Fault("latency 300");
        driver.Wait(200);
        // Early in the boot there is silence even with the music on. It may start only later, once
        // the player's setting can be followed.
        EXPECT_LT(Peak(), 0.001);
        ASSERT_TRUE(driver.WaitUntil([] { return State() == POLICY_TERMS; }));
        EXPECT_EQ(Peak() > 0.01, isOn);
    }
}

TEST_F(LaunchTest, ADevelopersBootWaitsAtItsEndForItsButton) {
    options.isRelease = false;
    Launch();
    ASSERT_TRUE(ReachesLoginPanel());
    EXPECT_FALSE(driver.FindControl("goToGame"));
    driver.Wait(1000);
    ASSERT_TRUE(driver.Tap("guestLogin"));
    // The sign-in is done, yet the boot must stay in its last state for the whole wait instead of
    // going on to the table as a release does.
    EXPECT_TRUE(EndsAt(PLAY_INGAME));
    Snap("boot-dev");
    ASSERT_TRUE(driver.Tap("goToGame"));
    EXPECT_TRUE(ReachesTable());
    EXPECT_THAT(TakeEvents(), Contains("loading_start"));
}

} // namespace
