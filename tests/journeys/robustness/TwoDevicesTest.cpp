// One player on two devices, a phone and a tablet, who take turns to play on one account. The player is asked to
// choose between two records only when each holds games that the other lacks, and then only once.
#include "Game/InGame/InGameScene.h"
#include "framework/store/UserDefault.h"
#include "journeys/boot/BootTest.h"

namespace {

class TwoDevicesTest : public BootTest {
protected:
    TwoDevicesTest() { m_root = options.dataDir; }

    // Starts the app on that device and signs it in to the player's account, the first time by the login panel.
    // Gives whether the conflict dialog came up on the way to the table.
    bool LaunchOn(const std::string& device) {
        options.dataDir = m_root / device;
        Launch();
        InGameScene::OnEachTable(
            [](QQuickItem*) { UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL, true); });
        const auto isOnTheWay = [this] {
            return ReachesTableAtOnce() || driver.FindControl("useLocal") || driver.FindControl("googleLogin") ||
                   driver.FindControl("agreeAll");
        };
        EXPECT_TRUE(driver.WaitUntil(isOnTheWay, 10'000));
        if (driver.FindControl("agreeAll") || driver.FindControl("googleLogin")) {
            EXPECT_TRUE((!driver.FindControl("agreeAll") || ReachesLoginPanel()) && driver.Tap("googleLogin") &&
                        driver.Tap("account1") && Sees("게임 서비스 로그인") && driver.Tap("account1"));
            EXPECT_TRUE(driver.WaitUntil([&] { return ReachesTableAtOnce() || driver.FindControl("useLocal"); }));
        }
        return driver.FindControl("useLocal").has_value();
    }

    void Choose(bool isThisDevices) const {
        EXPECT_TRUE(driver.Tap(isThisDevices ? "useLocal" : "useRemote"));
        EXPECT_TRUE(driver.Tap("confirmChoice"));
        EXPECT_TRUE(driver.Tap("closeChoice"));
    }

    // Plays the games on the device in hand, and stops it once their commits are done.
    void PlayAndStop(int games) {
        ASSERT_TRUE(ReachesTable());
        ASSERT_TRUE(PlayGames(games)) << (driver.FindControl("useLocal") ? "the conflict dialog" : "a stalled table");
        driver.Wait(20'000);
        played = GameData::UserInfo().playCount;
        reached = CloudRecord().playCount == played;
        Stop();
    }

    int played = 0;
    bool reached = false;

private:
    static bool ReachesTableAtOnce() { return InGameScene::Instance() != nullptr; }

    std::filesystem::path m_root;
};

TEST_F(TwoDevicesTest, EachIsAskedOnlyWhenBothHoldGamesTheOtherLacks) {
    // The phone's faults, one in each round of the second half.
    const char* faults[] = {nullptr,
                            nullptr,
                            nullptr,
                            nullptr,
                            nullptr,
                            "stall database.write always",
                            "fail database.listen always",
                            "stall database.write always",
                            "fail database.listen always",
                            "stall database.write always"};
    bool isPhoneAhead = false; // The phone holds games that never reached the cloud.
    int askedRounds = 0;
    for (int round = 0; round < 10 && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        const bool isAsked = LaunchOn("phone");
        // The tablet played since the phone last saw the cloud, in every round but the first.
        EXPECT_EQ(isAsked, isPhoneAhead && round > 0);
        const int phonesOwn = played;
        if (isAsked) {
            ++askedRounds;
            const bool keepsPhones = round % 4 == 1;
            const int tablets = CloudRecord().playCount;
            Choose(keepsPhones);
            ASSERT_TRUE(ReachesTable());
            EXPECT_EQ(GameData::UserInfo().playCount, keepsPhones ? phonesOwn : tablets);
            EXPECT_TRUE(driver.WaitUntil([&] { return CloudRecord().playCount == GameData::UserInfo().playCount; }));
        }
        if (faults[round])
            Fault(faults[round]);
        ASSERT_NO_FATAL_FAILURE(PlayAndStop(3));
        isPhoneAhead = !reached;
        if (faults[round])
            EXPECT_THAT(driver.TakeErrors(), testing::Each(testing::HasSubstr("database.listen failed")));

        // After the phone's choice, or its games, the tablet played nothing since its last write.
        EXPECT_FALSE(LaunchOn("tablet"));
        EXPECT_EQ(GameData::UserInfo().playCount, CloudRecord().playCount);
        ASSERT_NO_FATAL_FAILURE(PlayAndStop(3));
        EXPECT_TRUE(reached);
    }
    EXPECT_GT(askedRounds, 0);
}

} // namespace
