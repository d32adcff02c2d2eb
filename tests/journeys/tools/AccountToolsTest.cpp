// The debug actions on the account and the cloud save, and the achievements' panel.
#include "Game/Data/GameData.h"
#include "journeys/tools/TableToolsTest.h"
#include "online/FirebaseManager.h"

using namespace testing;

namespace {

// Most tests press a debug button by its path, then compare the record in memory, the money held
// in the cloud and the signed-in user.
class AccountToolsTest : public TableToolsTest {
protected:
    void SetUp() override { Open(Deal{}); }

    static FirebaseManager& Cloud() { return *FirebaseManager::Instance(); }
    // This is a reference to the live record, so a test can change it directly and the next debug
    // action works on the changed values.
    static RemoteUserInfo& Record() { return GameData::UserInfo(); }
    // It asks the cloud rather than the record in memory, so a match with an amount set through
    // Record() shows that the amount was really sent.
    std::int64_t MoneyInCloud() const { return Await(Cloud().ReqUserMoney()); }

    void Do(std::string_view path) const {
        PressButton(path);
        driver.Wait(1000);
    }

    // With a new game, since the one under way keeps the money that it began with.
    bool PlaysOn() {
        Do("Ingame/패 초기화");
        return PlayGames(1);
    }
};

TEST_F(AccountToolsTest, AFakedWinIsCommittedAndPlayGoesOn) {
    // The win moves 1'000 across: the player goes from the starting 30'000 to 31'000, and the
    // opponent from 500 to 500 - 1'000 = -500, so a balance below zero has to be kept as it is.
    Record().SetOtherMoney(500);
    for (const char* path : {"RDB/Online", "RDB/Offline", "RDB/CommitWin"})
        Do(path);
    EXPECT_EQ(MoneyInCloud(), 31'000);
    EXPECT_EQ(Record().OtherMoney(), -500);
    EXPECT_EQ(Record().playCount, 1);
    EXPECT_EQ(Record().recordUserInfo.TotalWin(), 1);
    EXPECT_TRUE(PlaysOn());
}

TEST_F(AccountToolsTest, MergingTakesTheRecordToANewAccount) {
    // The id is copied, because the merge replaces the signed-in user.
    const std::string before = Cloud().user->UserId;
    // This is set in memory only and differs from a new account's 30'000, so finding it in the
    // cloud later shows that the old record was carried over.
    Record().SetMoney(77'000);
    Do("RDB/MergeUser");
    EXPECT_NE(Cloud().user.value().UserId, before);
    EXPECT_EQ(MoneyInCloud(), 77'000);
    EXPECT_TRUE(PlaysOn());
}

TEST_F(AccountToolsTest, APreparedConflictComesUpEvenIfTheAppIsKilled) {
    Do("RDB/유저데이터 충돌");
    EXPECT_EQ(MoneyInCloud(), 30'000);
    // The directory is deleted when this object goes out of scope, so the app launched on it has
    // to be stopped before the test ends.
    const QTemporaryDir disk;
    // The copy is taken while the app still runs, so it holds what a killed process would leave
    // behind, without anything a normal shutdown would write.
    std::filesystem::copy(options.dataDir, disk.path().toStdString(), std::filesystem::copy_options::recursive);
    options.dataDir = disk.path().toStdString();
    // The running app's lock came along with the copy and has to go before the launch.
    std::filesystem::remove(options.dataDir / "running.lock");

    Launch();
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.FindControl("useLocal").has_value(); }));
    // The local side of the conflict is 10'000 ahead of the cloud's 30'000, so the two can be told
    // apart by the amount.
    EXPECT_EQ(Record().Money(), 40'000);
    Stop();
}

TEST_F(AccountToolsTest, MergeAndConflictNeedAPlayer) {
    // Both buttons are pressed before the errors are taken, and ElementsAre allows exactly one
    // error from each.
    const auto expectRefusals = [this](const char* reason) {
        Do("RDB/MergeUser");
        Do("RDB/유저데이터 충돌");
        EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr(reason), HasSubstr(reason)));
        EXPECT_TRUE(Record().IsEmpty());
    };
    Cloud().SignOut();
    expectRefusals("Not logined");
    // Signing in does not fetch a record, so the user now exists while the record is still empty,
    // which leads to the second reason for refusal.
    Await(Cloud().ReqLoginWithAnonymous());
    expectRefusals("To merge userinfo, UserInfo can not be empty.");
}

TEST_F(AccountToolsTest, TheLinkStepsCarryTheRecordToTheGamesAccount) {
    // Both steps are first pressed too early. Each reports what it lacks yet still logs its end
    // line, hence the count of two below.
    Do("Setting/LinkAccount/ReqLoginWithSocial");
    Do("Setting/LinkAccount/FetchUserInfo");
    EXPECT_THAT(driver.TakeErrors(),
                ElementsAre(HasSubstr("Need SocialLogin Succses First!"), HasSubstr("Need Account BackUp First!")));
    EXPECT_EQ(Logged("] END ########"), 2);

    // The amount is set before the backup, so that the backup holds it and it can be recognised
    // under the other account.
    Record().SetMoney(55'000);
    Do("Setting/LinkAccount/BackUp");
    Do("Setting/LinkAccount/SocialLogin");
    ASSERT_TRUE(driver.Tap("account1"));
    // The sign-out buttons end play at the table, so the guest leaves without them.
    Cloud().SignOut();
    Do("Setting/LinkAccount/ReqLoginWithSocial");
    Do("Setting/LinkAccount/FetchUserInfo");
    EXPECT_TRUE(Cloud().CheckProvider(FirebaseManager::PLAYGAMES_PROVIDER_ID));
    EXPECT_EQ(MoneyInCloud(), 55'000);
    EXPECT_TRUE(PlaysOn());
}

TEST_F(AccountToolsTest, SigningOutAtTheTableEndsPlay) {
    Do("RDB/SignOut");
    EXPECT_FALSE(Cloud().user.has_value());
    EXPECT_TRUE(app->HasQuit());
}

TEST_F(AccountToolsTest, AFailedLinkStepHasNoEndLineAndSigningOutQuits) {
    Do("Setting/LinkAccount/SocialLogin");
    // Closing the sign-in window makes the step fail after it has begun, so the log has its BEGIN
    // line but no END line.
    ASSERT_TRUE(driver.Tap("localClose"));
    driver.Wait(1000);
    EXPECT_THAT(driver.TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(Logged("[LinkAccount_SocialLogin] BEGIN"), 1);
    EXPECT_EQ(Logged("[LinkAccount_SocialLogin] END"), 0);

    PressButton("Setting/LinkAccount/SignOut");
    EXPECT_EQ(Logged("CheckUserLogin:False"), 1);
    EXPECT_TRUE(app->HasQuit());
}

TEST_F(AccountToolsTest, AnAchievementsRowPutsThePlayerOneShortOfIt) {
    Record().recordUserInfo.SetTotalWin(30);
    PressButton("Ingame/GPGS 정보");
    EXPECT_TRUE(driver.Sees(" 30 / 50 "));
    Snap("achievements-Game_Win");
    ASSERT_TRUE(driver.Tap("almostAchieve"));
    // The total drops from 30 to 0, so the button can lower a figure as well as raise it.
    EXPECT_EQ(Record().recordUserInfo.TotalWin(), 0);

    // The Money figure is cut off after the goal's first digit, so the check does not depend on
    // how the rest is written.
    const std::pair<std::string, std::string> tabs[] = {
        {"Game_Play_Count", " 99 / 100 "}, {"Game_Streak_Win", " 4 / 5 "}, {"Level", " 9 / 10 "}, {"Money", "999 / 1"}};
    for (const auto& [tab, figures] : tabs) {
        ASSERT_TRUE(driver.Tap(tab) && driver.Tap("almostAchieve"));
        driver.Wait(1000);
        EXPECT_TRUE(driver.Sees(figures)) << tab;
        Snap("achievements-" + tab);
    }
    // Money is the last tab in the list, so this compares the cloud with the amount that its
    // button has just set.
    EXPECT_EQ(MoneyInCloud(), Record().Money());

    // No tab is chosen after the panel is opened again, so the five rows counted below belong to
    // the tab it comes back on.
    ASSERT_TRUE(driver.Tap("Game_Win_Score") && driver.Tap("closePanel"));
    UseDrawer("openAchievements");
    EXPECT_THAT(driver.Texts(), Contains(StartsWith(" key:")).Times(5));
    EXPECT_FALSE(driver.FindControl("almostAchieve"));
    Snap("achievements-Game_Win_Score");
}

} // namespace
