/*
 * Signs a player in to the games service on the local device, plays out game results and reads the
 * achievement, leaderboard and review screens back as texts. Login starts a request, taps a
 * control and awaits the outcome, and Enter puts loading, initialising, boot and login in order
 * for the tests that report results. Finish then sets the shared GameData result and has the rules
 * report it. Read gathers the texts of a screen that its caller has opened, and CodeOf turns a
 * failure into its code for comparison.
 */
#include "framework/store/UserDefault.h"
#include "online/AppReviewManager.h"
#include "online/CloudTest.h"
#include "online/games/GooglePlayGameService.h"
#include "online/games/SocialManager.h"
#include "platform/Services.h"

using namespace testing;
using Gostop::GAME_RESULT_TYPE;

namespace {

class GamesServiceTest : public CloudTest {
protected:
    static SocialManager& Social() { return *SocialManager::Instance(); }
    static GooglePlayGameService& Rules() { return GooglePlayGameService::Instance(); }

    // The request has to be under way before the tap, which answers its dialog. The result of Tap
    // is ignored, so a login that shows no such control still ends with its own outcome from
    // Await.
    SocialError Login(std::string_view control = "account1") const {
        const auto login = Social().ReqLogin();
        driver.Tap(control, 500);
        return Await(login);
    }

    // Without an account the player is a guest.
    void Enter(const std::string& account) {
        Rules().LoadGooglePlayGameService();
        Social().Init();
        // ASSERT_EQ leaves only Enter when the boot fails; the calling test is marked as failed
        // but runs on.
        ASSERT_EQ(Boot(account), FirebaseError::NoError);
        Login();
    }

    // Gives the code of the SocialException that the operation throws, and expects an error to
    // have been reported as well. Other exception types pass through; without an exception the
    // returned text matches no code, so the caller's comparison fails readably.
    std::string CodeOf(const std::function<void()>& operation) {
        try {
            operation();
        } catch (const SocialException& failure) {
            EXPECT_THAT(driver.TakeErrors(), Not(IsEmpty()));
            return failure.ViewMessage;
        }
        return "no failure";
    }

    // The task ends when its screen is closed, so the texts and the snapshot are taken first, then
    // Back closes it and Await must give true.
    std::vector<std::string> Read(Host::Task<bool> screen, std::string_view shot = "games") const {
        driver.Wait(500);
        auto texts = driver.Texts();
        Snap(shot);
        driver.Back();
        EXPECT_TRUE(Await(screen));
        return texts;
    }

    void Finish(GAME_RESULT_TYPE result) const {
        GameData::Result().gameResultType = result;
        Rules().UpdateResult();
        driver.Wait(100);
    }
};

TEST_F(GamesServiceTest, SignInFailuresCarryTheirCodes) {
    EXPECT_EQ(CodeOf([&] { Login(); }), "SE011");
    Social().Init();
    EXPECT_EQ(CodeOf([&] { Login("localClose"); }), "SE005");
    EXPECT_EQ(CodeOf([&] { Await(Social().ShowAchievementsUI()); }), "SE008");
    Fault("offline");
    EXPECT_EQ(CodeOf([&] { Login(); }), "SE003");
    EXPECT_EQ(Social().Email(), "");
    EXPECT_STREQ(SocialException(SocialError::InvalidEmail, "other").what(),
                 "[SOCIAL][EXCEPTION] SE009\n[Custom] InvalidEmail\nEmail address error.\nother\n");
}

TEST_F(GamesServiceTest, ThePlayerIsRememberedUntilTheySignOutOnAScreen) {
    Social().Init();
    EXPECT_EQ(Login("account3"), SocialError::Success);
    Start();
    Social().Init();
    // No control is tapped here: the account chosen before the restart is taken again without a
    // picker.
    Await(Social().ReqLogin());
    EXPECT_EQ(Social().Email(), "beot@local.example");

    Fault("fail games.screen");
    EXPECT_FALSE(Await(Social().ShowAchievementsUI()));
    const auto screen = Social().ShowLeaderboardUI("");
    ASSERT_TRUE(driver.Tap("localSignOut"));
    EXPECT_EQ(CodeOf([&] { Await(screen); }), "SE008");
    Login("account1");
    EXPECT_EQ(Social().Email(), "sol@local.example");
}

TEST_F(GamesServiceTest, ItsAuthCodeSignsInToTheCloud) {
    ASSERT_EQ(Connect(), FirebaseError::NoError);
    Social().Init();
    Login();
    const std::string authCode = Platform::Services::Get().gamesService->ServerAuthCode();
    EXPECT_EQ(Await(Manager().ReqSignInWithPlayGames(authCode)).value().Email, "sol@local.example");
}

TEST_F(GamesServiceTest, TheServiceKnowsEveryIdOfEveryEdition) {
    for (const char* edition : {"Alder", "Birch", "Cedar", "Maple", "Willow"}) {
        options.edition = edition;
        StartDevice(edition);
        Enter("ann");
        // The value is large enough to pass the condition of each step, so one call for each type
        // unlocks all 40 achievements.
        for (const auto& type : Gostop::kEnumMembers<AchievementTypes>)
            Rules().UpdateAchievement(type.value, 100'000'000'000);
        for (const auto& type : Gostop::kEnumMembers<LeaderBoardType>)
            Rules().UpdateLeaderBoard(type.value, 1);
        driver.Wait(100);
        EXPECT_THAT(Read(Social().ShowAchievementsUI()), Contains(HasSubstr("40개 중 40개"))) << edition;
        EXPECT_THAT(Read(Social().ShowLeaderboardUI("")), Contains(HasSubstr("1위")).Times(5)) << edition;
    }
    // The loop has ended on Willow, so these are its steps. A key in steps carries its condition:
    // a step at 50 must end in _50. For the same reason the Alder id below is refused.
    for (const auto& type : Gostop::kEnumMembers<AchievementTypes>)
        if (const auto steps = Rules().GetAchievement(type.value); steps.size() > 1)
            for (const auto& step : steps)
                EXPECT_THAT(step.key, EndsWith(fmt::format("_{}", step.conditionValue)));
    EXPECT_FALSE(Await(Social().ReqUnlockAchievement("Alder.win_1")));
}

TEST_F(GamesServiceTest, AWinReportsTheCountersAndALossOnlyTheGamesPlayed) {
    Enter("ann");
    Live().playCount = 100;
    Live().recordUserInfo.SetTotalWin(50);
    Live().recordUserInfo.TotalWinningStreak = 4;
    Live().recordUserInfo.TotalWinScore = 1234;
    Live().recordUserInfo.WinChodan = 200;
    GameData::Result().winnerScore.TotalScore = 200;
    // The win counters are already filled in, yet a loss may report only the 100 games played: one
    // achievement, and five boards without a score.
    Finish(GAME_RESULT_TYPE::OTHER_WIN);
    EXPECT_THAT(Read(Social().ShowAchievementsUI()), Contains(HasSubstr("중 1개")));
    EXPECT_THAT(Read(Social().ShowLeaderboardUI("")), Contains("-").Times(5));

    Finish(GAME_RESULT_TYPE::MY_WIN_FOURCARD);
    // The second, lower sum must not replace the best: the board still shows 100,000,000 when the
    // player is down to 5.
    for (const std::int64_t money : {100'000'000, 5}) {
        Live().SetMoney(money);
        Rules().UpdateNextGame();
        driver.Wait(100);
    }
    EXPECT_THAT(Read(Social().ShowAchievementsUI(), "achievements"),
                AllOf(Contains(HasSubstr("중 6개")), Contains("초단으로 200번 이기기")));
    EXPECT_THAT(Read(Social().ShowLeaderboardUI(""), "leaderboards"),
                IsSupersetOf({"1 레벨", "4연승", "50승", "1,234점", "100,000,000냥"}));
    EXPECT_THAT(Read(Social().ShowLeaderboardUI(Rules().GetLeaderBoard(LeaderBoardType::Best_Wins))),
                AllOf(Contains("50승"), Not(Contains("4연승"))));
}

TEST_F(GamesServiceTest, AGuestAndADevelopersBuildSendNothing) {
    for (const bool isRelease : {true, false}) {
        options.isRelease = isRelease;
        StartDevice(isRelease ? "guest" : "developer");
        Enter(isRelease ? "" : "ann");
        Live().recordUserInfo.SetTotalWin(50);
        Finish(GAME_RESULT_TYPE::MY_WIN);
        // A second win must not list an id twice: 50 wins pass the steps at 1 and 50, and the
        // developer's cache holds each of these once.
        Finish(GAME_RESULT_TYPE::MY_WIN);
        EXPECT_THAT(Read(Social().ShowAchievementsUI()), Contains(HasSubstr("중 0개")));
        EXPECT_THAT(Read(Social().ShowLeaderboardUI("")), Contains("-").Times(5));
        EXPECT_EQ(UserDefault::GetString(UserDefault::eKEY_STRING::USER_GPGS_LOCAL_CACHE),
                  isRelease ? "" : "Birch.win_1,Birch.win_50");
    }
}

TEST_F(GamesServiceTest, AReviewFallsBackOnTheStorePage) {
    AppReviewManager::Instance()->ShowAppReview();
    driver.Wait(500);
    Snap("review");
    ASSERT_TRUE(driver.Tap("good"));
    EXPECT_THAT(app->OpenedUrls(), IsEmpty());
    // The review can fail at the request or at the launch. Each failure opens the store page once,
    // hence two pages after the loop and none after the review that worked.
    for (const char* fault : {"fail review.request", "fail review.launch"}) {
        Fault(fault);
        AppReviewManager::Instance()->ShowAppReview();
        driver.Wait(500);
    }
    EXPECT_THAT(app->OpenedUrls(), AllOf(SizeIs(2), Each(EndsWith("/birch/reviews"))));
}

} // namespace
