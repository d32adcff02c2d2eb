// The boot's debug panel, and the debug menu's buttons there.
#include "Game/Data/GameData.h"
#include "Game/Intro/IntroScene.h"
#include "devtools/boot/StoreLookup.h"
#include "framework/environment/ZPH_Environment.h"
#include "host/scene/Scenes.h"
#include "journeys/tools/TableToolsTest.h"
#include "online/FirebaseManager.h"
#include "support/PictureServer.h"
#include "support/Reports.h"

#include <QNetworkProxy>

using namespace testing;

namespace {

// Tests either stop at the sign-in panel, through OpenLoginPanel, or go on as a guest until the
// boot is ready for the table, through BootAsGuest.
class BootToolsTest : public TableToolsTest {
protected:
    // This refers to the live optional, so each call sees the current state, and it is empty while
    // nobody is signed in.
    static const auto& User() { return FirebaseManager::Instance()->user; }

    void OpenLoginPanel() {
        Launch();
        ZPH_Environment::SetLogLevel(Gostop::LOGLEVEL::VERBOSE);
        // A failed ASSERT leaves only this helper and not the test that called it, so the test's
        // next steps still run.
        ASSERT_TRUE(driver.Tap("agreeAll") && driver.Tap("start") && Offers("guestLogin"));
    }

    void BootAsGuest() {
        OpenLoginPanel();
        ASSERT_TRUE(driver.Tap("guestLogin"));
        ASSERT_TRUE(driver.WaitUntil([] { return IntroScene::Instance()->State() == STATE_INTRO::PLAY_INGAME; }));
        driver.Wait(1000);
    }

    void Submit(std::string_view email, std::string_view password, std::string_view button) const {
        Enter("email", email);
        Enter("password", password);
        ASSERT_TRUE(driver.Tap(button));
        driver.Wait(2000);
    }

    // It polls for up to 5000, for controls that appear late. To check that a control is absent,
    // the tests use FindControl, since this would first wait out the whole time.
    bool Offers(std::string_view control) const {
        return driver.WaitUntil([&] { return driver.FindControl(control).has_value(); }, 5000);
    }

    // The test pages' addresses lead nowhere, and this keeps even their names on the machine.
    static void CutTheWeb() { QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 9}); }
};

TEST_F(BootToolsTest, AnEmailAccountIsCreatedAndSignedInToAgain) {
    OpenLoginPanel();
    Snap("boot-panel-signed-out");
    Submit("tester@local.example", "opensesame", "createAccount");
    // The id is copied, because it is compared again after the sign-out and a second launch.
    const std::string userId = User().value().UserId;
    EXPECT_THAT(driver.Texts(), Contains(fmt::format("Email: tester@local.example\nUserId: {}\n"
                                                     "level: 1 Money: 30000 OtherMoney: -1\n",
                                                     userId)));
    EXPECT_FALSE(driver.FindControl("createAccount") || driver.FindControl("emailLogin"));
    Snap("boot-panel-signed-in");
    // Signing out here quits the app, so the panel has to be opened by a fresh launch.
    PressButton("IntroHelper/SignOut");
    ASSERT_TRUE(app->HasQuit());

    OpenLoginPanel();
    // The first address is malformed and the second was registered above, so each refusal has its
    // own code.
    for (const auto& [email, code] : {std::pair{"tester", "FE007"}, {"tester@local.example", "FE010"}}) {
        Submit(email, "opensesame", "createAccount");
        EXPECT_TRUE(driver.Sees(code));
        EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr(code)));
        // The message has to be closed before the form can be used for the next attempt.
        ASSERT_TRUE(driver.Tap("ok"));
    }
    Submit("tester@local.example", "opensesame", "emailLogin");
    EXPECT_EQ(User().value().UserId, userId);
    // The log level is VERBOSE on both launches, so this shows that the password stays out of even
    // the detailed log.
    EXPECT_EQ(Logged("opensesame"), 0);
    ASSERT_TRUE(driver.Tap("goToGame"));
    EXPECT_TRUE(driver.WaitUntil([] { return Host::Scenes::ActiveName() == "InGameUI"; }));
}

TEST_F(BootToolsTest, WithoutTheRecordThereIsNoWayToTheTable) {
    OpenLoginPanel();
    // The fault stays in force until it is cleared, so every attempt to read the record up to then
    // fails.
    Fault("fail database.read 1 always");
    // The account itself exists by now, but without its record the boot returns to the sign-in
    // controls and offers no way into the game.
    const auto expectRefusal = [this] {
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.Sees("유저 정보를 받지 못했습니다"); }));
        ASSERT_TRUE(driver.Tap("ok") && Offers("emailLogin"));
        EXPECT_FALSE(driver.FindControl("goToGame"));
    };
    Submit("tester@local.example", "opensesame", "createAccount");
    expectRefusal();
    driver.TakeErrors();

    // A guest's boot asks again until the record comes.
    ASSERT_TRUE(driver.Tap("guestLogin"));
    for (int refusal = 0; refusal < 2; ++refusal) {
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.Sees("유저 정보를 받지 못했습니다"); }));
        EXPECT_FALSE(driver.FindControl("goToGame"));
        ASSERT_TRUE(driver.Tap("ok"));
        // The short pause lets the closed message go, so that the next round finds a new one and
        // not the same one again.
        driver.Wait(100);
    }
    driver.TakeErrors();
    // A third message is open at this point. The fault is cleared before it is answered, so the
    // attempt started by that tap is the first that can succeed.
    Fault("clear");
    ASSERT_TRUE(driver.Tap("ok"));
    EXPECT_TRUE(Offers("goToGame"));
}

TEST_F(BootToolsTest, TheGameIsStillPlayableAfterEveryButton) {
    OpenLoginPanel();
    // The web is cut off before any button is pressed, since some of them open pages or send
    // requests.
    CutTheWeb();
    driver.Key("F7");
    ASSERT_TRUE(Reach("IntroHelper"));
    Snap("boot-buttons");
    ASSERT_TRUE(Reach("ReqLoginWithAnonymous") && driver.WaitUntil([] { return User().has_value(); }));
    PressButton("IntroHelper/FetchUserInfo");
    ASSERT_TRUE(driver.WaitUntil([] { return GameData::UserInfo().Money() == 30'000; }));
    // The counter is read before the press. Its rise shows that the new amounts were committed and
    // not just changed in memory.
    const std::int64_t commits = GameData::UserInfo().commitCounter;
    PressButton("IntroHelper/ShowMeTheMoney");
    EXPECT_TRUE(driver.WaitUntil([&] { return GameData::UserInfo().commitCounter > commits; }));
    // The button adds 100'000 to the starting 30'000, and sets the opponent's money to 9'999.
    EXPECT_EQ(GameData::UserInfo().Money(), 130'000);
    EXPECT_EQ(GameData::UserInfo().OtherMoney(), 9'999);

    // The panel is visible at first, so the first press hides it and the second brings it back.
    for (const bool isShown : {false, true}) {
        // The space at the end of the path is part of the button's name.
        PressButton("IntroHelper/DebugMenuViewChange ");
        EXPECT_EQ(driver.FindControl("email").has_value(), isShown);
    }
    PressButton("IntroHelper/BannerTest");
    EXPECT_TRUE(Offers("notToday") && driver.Sees("테스트 공지사항"));
    driver.Back();
    PressButton("IntroHelper/AppUpdate/FlexibleUpdate");
    ASSERT_TRUE(driver.Tap("cancel"));
    PressButton("IntroHelper/AppUpdate/Complete_New");
    EXPECT_TRUE(Offers("update"));

    PressButton("IntroHelper/iOS Version");
    // The lookup is expected to fail, because the proxy refuses it. Waiting for the logged line
    // ensures that the error is there to be taken.
    PictureServer::ServeUntil([this] { return Logged("Error Url") > 0; });
    // Qt 6.4 sometimes reports the refused proxy twice over, and complains of that itself.
    std::vector<std::string> errors = driver.TakeErrors();
    std::erase_if(errors, [](const std::string& line) { return line.starts_with("[QT]QNetworkReplyImplPrivate"); });
    EXPECT_THAT(errors, ElementsAre(HasSubstr("::https://store.gostop.example/lookup?bundleId=example.gostop.birch<")));

    UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL, true);
    ASSERT_TRUE(PassBoot());
    EXPECT_TRUE(PlayGames(1));
    driver.Key("F7");
    // Waiting for the table's own entry first proves that the menu is open, so the missing
    // IntroHelper below means something.
    EXPECT_TRUE(Offers("Setting"));
    EXPECT_FALSE(driver.FindControl("IntroHelper"));
    Snap("table-buttons");
}

TEST_F(BootToolsTest, SigningOutOnTheBootScreenLeadsBackToTheSignIn) {
    BootAsGuest();
    ASSERT_TRUE(Offers("goToGame"));
    PressButton("RDB/SignOut");
    EXPECT_FALSE(User());
    // On the boot screen the app keeps running after a sign-out, whereas the same button at the
    // table quits it.
    EXPECT_FALSE(app->HasQuit());
    // The next player agrees to the terms first, as after a restart.
    ASSERT_TRUE(Offers("agreeAll"));
    EXPECT_FALSE(driver.FindControl("goToGame"));
    // The panel tells of nobody, rather than of the player who has gone.
    EXPECT_TRUE(driver.Sees("로그인한 계정이 없습니다."));
    EXPECT_THAT(driver.Texts(), Not(Contains(HasSubstr("UserId"))));
    Snap("boot-signed-out");
    ASSERT_TRUE(driver.Tap("agreeAll") && driver.Tap("start") && Offers("guestLogin"));

    ASSERT_TRUE(driver.Tap("guestLogin") && Offers("goToGame"));
    // The terms were accepted before anyone was signed in, so this checks that the agreement
    // reaches the new guest's record.
    EXPECT_TRUE(GameData::UserInfo().policyTerms);
    UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL, true);
    ASSERT_TRUE(driver.Tap("goToGame"));
    EXPECT_TRUE(driver.WaitUntil([] { return Host::Scenes::ActiveName() == "InGameUI"; }));
    EXPECT_TRUE(User());
    EXPECT_TRUE(PlayGames(1));
}

TEST_F(BootToolsTest, TheCrashTestIsReportedAndThrown) {
    BootAsGuest();
    PressButton("IntroHelper/ForceCrash");
    // The exception has to show up twice: in the error log here, and in the crash reports below.
    EXPECT_THAT(driver.TakeErrors(), Contains(HasSubstr("test exception please ignore")));
    EXPECT_THAT(Reports::TakeLines("crashes"), Not(IsEmpty()));
}

TEST_F(BootToolsTest, TheForcedUpdateQuits) {
    BootAsGuest();
    PressButton("IntroHelper/AppUpdate/ImmediateUpdate");
    ASSERT_TRUE(driver.Tap("ok"));
    EXPECT_TRUE(app->HasQuit());
}

TEST_F(BootToolsTest, DeletingTheUserQuitsOnlyWhenItHasWorked) {
    BootAsGuest();
    // Without "always" the fault is used up by one write, so the first deletion fails and the
    // second goes through.
    Fault("fail database.write");
    PressButton("IntroHelper/UserDelete");
    // The wait gives the failed deletion time to finish, so that a wrongly triggered quit would be
    // seen.
    driver.Wait(2000);
    ASSERT_FALSE(app->HasQuit());
    driver.TakeErrors();

    PressButton("IntroHelper/UserDelete");
    driver.Wait(2000);
    EXPECT_TRUE(app->HasQuit());
    EXPECT_FALSE(User());
}

TEST_F(BootToolsTest, TheSimulatorOpens) {
    BootAsGuest();
    PressButton("IntroHelper/PlayBotScene");
    // Waiting for a control of the simulator lets the scene change finish before the active
    // scene's name is read.
    EXPECT_TRUE(Offers("fullAuto"));
    EXPECT_EQ(Host::Scenes::ActiveName(), "BotScene");
    Snap("simulator-from-boot");
}

TEST_F(BootToolsTest, TheStoreLookupReportsEveryOutcome) {
    Start();
    const auto lookUp = [this](const std::string& answer) {
        std::optional<std::pair<bool, std::string>> outcome;
        // A data: address carries the answer within itself, so the parsing is tested without any
        // server.
        StoreLookup::GetJsonText("data:," + answer, app.get(),
                                 [&](bool success, const std::string& text) { outcome.emplace(success, text); });
        // The callback writes to a local variable by reference, so the lambda must not return
        // before the outcome has arrived.
        PictureServer::ServeUntil([&] { return outcome.has_value(); });
        return outcome.value();
    };
    // The first result counts, not the second. The version is kept as text, since 6.10 read as a
    // number would become 6.1.
    EXPECT_THAT(lookUp(R"({"results":[{"version":"6.10"},{"version":"1"}]})"), Pair(true, "6.10"));
    // These are an empty list, a version that is not a string, a top level that is not an object,
    // and text that is not JSON. Each must give false with a message.
    for (const char* answer : {R"({"results":[]})", R"({"results":[{"version":6}]})", "[]", "busy"})
        EXPECT_THAT(lookUp(answer), Pair(false, Not(IsEmpty()))) << answer;
}

} // namespace
