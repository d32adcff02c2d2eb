/*
 * Takes the boot through sign-in as a guest, with Google, or with a user left by an earlier
 * installation, and checks what the player sees, who ends up signed in and what the cloud record
 * holds. Faults set by name make single calls fail, cancel or slow down. Several tests launch
 * again on the same options, so what one launch stored decides how the next signs in.
 */
#include "framework/environment/ZPH_Environment.h"
#include "journeys/boot/BootTest.h"
#include "online/games/SocialManager.h"
#include "platform/local/cloud/LocalCloud.h"

#include <boost/json/value_from.hpp>

#include <fstream>

using namespace testing;

namespace {

class SignInTest : public BootTest {
protected:
    // Drains the events raised up to the panel, so a later TakeEvents lists only what the sign-in
    // and the steps after it raised.
    void OpenLoginPanel() {
        Launch();
        ASSERT_TRUE(ReachesLoginPanel());
        TakeEvents();
    }

    // The cloud account is always account1; gamesAccount is the choice in the second picker. Both
    // pickers offer the same names, so the second picker's title must be seen before the last tap,
    // which could otherwise land in the first.
    bool SignInWithGoogle(std::string_view gamesAccount) const {
        return driver.Tap("googleLogin") && driver.Tap("account1") && Sees("게임 서비스 로그인") &&
               driver.Tap(gamesAccount);
    }

    // Reads the cloud's copy, not the one in memory, so it also shows that a change was written.
    bool UsesGamesService() const { return RecordInCloud().Child("withGPGS").Value() == true; }

    // Leaves the earlier installation's file and its signed-in user on the phone; gives the user's id.
    std::string InstallEarlierGame() {
        options.platform = Host::RuntimePlatform::Android;
        // Makes only the last folder level, so options.dataDir must exist by now.
        std::filesystem::create_directory(options.dataDir / "databases");
        std::ofstream(options.dataDir / "databases/jsb.sqlite").flush();
        Platform::CloudServer server(options.cloudFile);
        // The account is issued and signed in on the cloud file that the app will use, so the
        // stored session names a user whom that cloud knows.
        const std::string token = server.accounts.IssueToken(
            {std::string(Platform::kGoogleProviderId), "hana", "hana", "hana@example.com", {}});
        const auto session = server.accounts.SignIn(Platform::Credential::Google(token));
        Platform::DeviceFile(options.dataDir / Platform::LocalCloud::kEarlierSignInFile)
            .Set(Platform::LocalAuth::kSessionKey, boost::json::value_from(session));
        return session.user.UserId;
    }
};

TEST_F(SignInTest, AFailureShowsItsCodeACancelShowsNothingAndThePanelStays) {
    struct Case {
        const char* fault;
        std::vector<const char*> taps;
        // Null where no dialog is expected, and so no "ok" is tapped.
        const char* shown;
    };
    // The code tells which step failed: for the same Google taps, a failing account.signIn shows
    // GE007 and a failing auth.signIn shows FE011.
    const Case cases[] = {
        {"offline", {"guestLogin"}, "네트워크"},
        {"offline", {"googleLogin"}, "네트워크"},
        {"fail auth.signIn", {"guestLogin"}, "FE011"},
        {"cancel auth.signIn", {"guestLogin"}, nullptr},
        {"clear", {"googleLogin", "localClose"}, nullptr},
        {"fail account.signIn", {"googleLogin", "account1"}, "GE007"},
        {"fail auth.signIn", {"googleLogin", "account1"}, "FE011"},
        {"cancel auth.signIn", {"googleLogin"}, nullptr},
    };
    OpenLoginPanel();
    for (const auto& [fault, taps, shown] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", fault, taps.front()));
        Fault(fault);
        driver.Wait(100);
        for (const char* control : taps)
            ASSERT_TRUE(driver.Tap(control));
        if (shown) {
            EXPECT_TRUE(Sees(shown)) << PrintToString(driver.Texts());
            ASSERT_TRUE(driver.Tap("ok"));
        }
        // Gives a late result time to land before the panel and the missing user are checked.
        driver.Wait(1000);
        ASSERT_TRUE(driver.FindControl("guestLogin"));
        EXPECT_FALSE(FirebaseManager::Instance()->user);
        // Undoes "offline", so the next case starts connected.
        Fault("online");
    }
    driver.TakeErrors();
    // After eight failed or cancelled attempts, the same launch can still sign in.
    EXPECT_TRUE(PassBoot());
}

TEST_F(SignInTest, AGoogleAccountKeepsTheGamesServiceUntilThatFailsOnce) {
    OpenLoginPanel();
    ASSERT_TRUE(SignInWithGoogle("account1"));
    ASSERT_TRUE(ReachesTable());
    EXPECT_THAT(TakeEvents(), ElementsAre("google_login imp", "google_login success", "register", "loading_start"));
    EXPECT_TRUE(UsesGamesService());

    Launch();
    ASSERT_TRUE(ReachesTable());
    EXPECT_TRUE(SocialManager::Instance()->IsAuthenticated());

    // The failure must not stop the boot, but it turns withGPGS off in the record.
    Launch();
    Fault("fail games.signIn");
    ASSERT_TRUE(ReachesTable());
    EXPECT_FALSE(UsesGamesService());
    EXPECT_THAT(driver.TakeErrors(), Not(IsEmpty()));

    // No new fault is set here: the record's false flag is what keeps this boot from signing in to
    // the games service.
    Launch();
    ASSERT_TRUE(ReachesTable());
    EXPECT_FALSE(SocialManager::Instance()->IsAuthenticated());
}

// The cloud has account1 and the games service account2. The mismatch is told to the player and
// logged as InvalidEmail, and the flag ends up false.
TEST_F(SignInTest, AnotherAccountAtTheGamesServiceIsSignedOutAndTheBootGoesOn) {
    OpenLoginPanel();
    ASSERT_TRUE(SignInWithGoogle("account2"));
    EXPECT_TRUE(Sees("Play게임서비스 연결을 해제합니다."));
    ASSERT_TRUE(ReachesTable());
    EXPECT_FALSE(SocialManager::Instance()->IsAuthenticated());
    EXPECT_FALSE(UsesGamesService());
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("InvalidEmail")));
}

TEST_F(SignInTest, AGuestIsNotSignedInToTheGamesServiceWhateverTheRecordSays) {
    // Sets on a guest the flag that makes a Google player's next boot sign in to the games
    // service.
    OpenTable([] { GameData::UserInfo().withGPGS = true; });
    Launch();
    ASSERT_TRUE(ReachesTable());
    EXPECT_FALSE(SocialManager::Instance()->IsAuthenticated());
}

TEST_F(SignInTest, AFailedFetchCommitsNothingAndItsButtonFetchesAgain) {
    OpenLoginPanel();
    ASSERT_TRUE(SignInWithGoogle("account1") && ReachesTable());

    Launch();
    // Slows the calls so that the test can catch the boot at POLICY_TERMS and set the faults
    // before the user's record is read.
    Fault("latency 300");
    ASSERT_TRUE(driver.WaitUntil([] { return IntroScene::Instance() && State() == STATE_INTRO::POLICY_TERMS; }));
    Fault("fail database.read");
    // This alone would be committed.
    Fault("fail games.signIn");
    EXPECT_TRUE(EndsAt(STATE_INTRO::USER_INFO));
    EXPECT_TRUE(Sees("error code ServiceError"));
    Snap("no-record");
    // A failed games sign-in would have set this to false; it stays true because the record was
    // never fetched.
    EXPECT_TRUE(UsesGamesService());
    EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr("FetchUserInfo Fail")));

    ASSERT_TRUE(driver.Tap("ok"));
    EXPECT_TRUE(ReachesTable());
}

TEST_F(SignInTest, APlayerOfTheEarlierInstallationIsAskedNothing) {
    Start();
    // The old record is stored under this id, so finding the same id after the boot proves that
    // the session was taken over and no new user was made.
    const std::string player = InstallEarlierGame();
    Platform::CloudServer(options.cloudFile)
        .documents.Put(ZPH_Environment::Instance().DatabaseOldUrlLive, "app/birch/users/" + player,
                       {{"PlayerMoney", 123456}, {"Level", 3}, {"PlayCount", 30}});
    Launch();
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(UserId(), player);
    EXPECT_EQ(GameData::UserInfo().Money(), 123456);
    EXPECT_TRUE(GameData::UserInfo().policyTerms);
    // No login or register event is among them, as the player signed in without the panel.
    EXPECT_THAT(TakeEvents(), ElementsAre("first_action", "loading_start"));
}

TEST_F(SignInTest, AMigrationThatBringsNothingIsReportedAndTheBootGoesOn) {
    Start();
    // Leaves a signed-in user but no old record, so the migration finds nothing to bring.
    InstallEarlierGame();
    Launch();
    std::vector<AppTrackingEventType> events;
    GameData::AppTrackingEventPublisher().OnEvent(this, [&](const auto& args) { events.push_back(args.type); });
    EXPECT_TRUE(ReachesTable());
    EXPECT_THAT(events, Contains(AppTrackingEventType::force_migration_fail));
    // The handler holds the local events by reference, so the app is stopped while that vector
    // still exists.
    Stop();
}

} // namespace
