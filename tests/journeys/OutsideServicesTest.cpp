// What the outside services hear of real games: the result flow's ads, the achievements and the review.
#include "framework/store/UserDefault.h"
#include "journeys/ResultFlowTest.h"
#include "results/ResultLayer.h"
#include "support/Reports.h"

using namespace testing;

namespace {

// Checks the events that reach the analytics and attribution sinks against what the player sees.
// Reading the events also removes them, so each expectation covers only what came since the last
// read.
class AdJourneyTest : public ResultFlowTest {
protected:
    static std::vector<std::string> Analytics() {
        // The named fields are left out of the strings, since they vary from game to game and
        // would spoil the exact comparisons.
        return Reports::TakeEvents("analytics", {"time", "level", "c_money"});
    }
    static std::vector<std::string> Attribution() { return Reports::TakeEvents("attribution"); }

    // Reading is what empties the two lists, so the results are simply dropped.
    static void ForgetEvents() {
        Analytics();
        Attribution();
    }

    static std::string AdEvent(std::string_view kind, std::string_view location, std::string_view what = "null",
                               std::string_view how = "null") {
        return fmt::format("ad_imp which={} what={} how={} location={}", kind, what, how, location);
    }

    // The video is closed early, then fails to load, and at last is watched: its popup stays usable throughout.
    void TryEachEnding(std::string_view control, std::string_view location, std::string_view how = "null") {
        const std::string attempt = AdEvent("video", location, "null", how);
        // The record as it is before the first attempt. It must be the same after an early close
        // and a failed load, as neither may pay.
        const std::string record = User().ToJson();
        ForgetEvents();

        ASSERT_TRUE(driver.Tap(control) && ComesToSee("보상형 광고"));
        // Set while the first video is still open, so that the load for the second attempt is the
        // one that fails.
        Fault("fail ads.load 1 always");
        driver.Back();
        driver.Wait(1000);
        // A video closed early leaves only the event of the attempt, with neither a success nor a
        // failure after it.
        EXPECT_THAT(Analytics(), ElementsAre(attempt));

        ASSERT_TRUE(driver.Tap(control) && ComesToOffer("ok"));
        Snap(fmt::format("ad-failed-{}", location));
        ASSERT_TRUE(driver.Tap("ok"));
        EXPECT_THAT(Analytics(), ElementsAre(attempt, AdEvent("video", location, "LOAD_FAIL")));
        EXPECT_THAT(Attribution(), IsEmpty());
        EXPECT_EQ(User().ToJson(), record);

        // The load fault lasts until it is cleared, so it has to go before the video can be
        // watched to its end.
        Fault("clear");
        ASSERT_TRUE(WatchAd(control));
        EXPECT_THAT(Analytics(), ElementsAre(attempt, AdEvent("video", location, "success")));
        EXPECT_THAT(Attribution(), ElementsAre("effect_video_ad value=1"));
    }
};

TEST_F(AdJourneyTest, TheVideoAfterAWin) {
    OpenOnAPhoneWithAds(kFourCardWin);
    ASSERT_TRUE(Win());
    EXPECT_THAT(Analytics(),
                AllOf(Contains(StartsWith("ingame which=result what=win")), Contains(StartsWith("kesu_log_game"))));
    EXPECT_THAT(Attribution(), IsSupersetOf({"lobby", "play1"}));
    // The checks above have already taken the events of the win, so only those of the video are
    // left to compare.
    TryEachEnding("resultAd", "win_2x", "0");
    EXPECT_EQ(StepsOfNextWin(), std::pair(1, 0));
}

TEST_F(AdJourneyTest, TheVideoAfterALoss) {
    OpenOnAPhoneWithAds(kThreeBbuckLoss);
    ASSERT_TRUE(Lose());
    TryEachEnding("resultAd", "lose_invalid");
    // The rewarded video does not close the result by itself. It takes this "ok" for the result to
    // count as answered, and it must be answered just once.
    ASSERT_TRUE(driver.Tap("ok") && driver.WaitUntil([&] { return answers == 1; }));
    EXPECT_EQ(User().recordUserInfo.TotalLoseInvalid, 1);
}

TEST_F(AdJourneyTest, TheVideoOfABankruptPlayer) {
    // With only 100 to lose, the arranged loss makes the player bankrupt and brings up the offer
    // to revive.
    OpenOnAPhoneWithAds(kThreeBbuckLoss, [] { User().SetMoney(100); });
    ASSERT_TRUE(PlayUntil([&] { return Offers("reviveAd"); }));
    driver.Wait(1500);
    TryEachEnding("reviveAd", "lose_bankrupt");
    ASSERT_TRUE(ComesToSee("두둑"));
    EXPECT_THAT(Analytics(), ElementsAre(StartsWith("ingame which=refill what=ad_invalid")));
}

TEST_F(AdJourneyTest, TheNextGameFollowsHoweverTheInterstitialEnds) {
    OpenOnAPhoneWithAds(kFourCardWin, MakeEveryInterstitialDue);
    // Plays one win and the way on to the next game, and expects the attempt, its ending, and then
    // the new game's two events, in that order. An empty `duringTheAd` means that no ad comes up.
    // Each run ends at the four-card question, which is where the next Win can begin.
    const auto expectEnding = [&](std::string_view what, const std::function<void()>& duringTheAd) {
        ASSERT_TRUE(Win());
        ForgetEvents();
        ASSERT_TRUE(driver.Tap("resultNext"));
        if (duringTheAd) {
            ASSERT_TRUE(ComesToSee("전면 광고"));
            duringTheAd();
            ASSERT_TRUE(driver.Tap("localClose"));
        }
        ASSERT_TRUE(ComesToOffer("fourCardStop"));
        EXPECT_THAT(Analytics(), ElementsAre(AdEvent("interstitial", "ingame"), AdEvent("interstitial", "ingame", what),
                                             StartsWith("ingame which=enter"), StartsWith("ingame which=mission")));
    };
    expectEnding("success", [&] { driver.Wait(4000); });
    // The value counts the ads shown so far, so the second one reports 2. The failed ones below
    // report nothing.
    EXPECT_THAT(Attribution(), ElementsAre("effect_video_ad value=1"));
    // Closed early; the next one starts to load at that moment.
    expectEnding("success", [] { Fault("fail ads.load 1 always"); });
    EXPECT_THAT(Attribution(), ElementsAre("effect_video_ad value=2"));
    expectEnding("LOAD_FAIL", {});
    EXPECT_THAT(Attribution(), IsEmpty());
    // The load fault is lifted first, so that the next interstitial gets as far as being shown and
    // fails there.
    Fault("clear");
    Fault("fail ads.show");
    expectEnding("SHOW_FAIL", {});
    EXPECT_THAT(Attribution(), IsEmpty());
}

TEST_F(AdJourneyTest, FailingSinksKeepNoRewardFromThePlayer) {
    OpenOnAPhoneWithAds(kFourCardWin);
    // Both sinks fail on every send from here on. The reward must still arrive, and failed sends
    // are the only errors that may be logged.
    Fault("fail analytics 1 always");
    Fault("fail attribution 1 always");
    ASSERT_TRUE(Win() && WatchAd("resultAd"));
    EXPECT_EQ(StepsOfNextWin(), std::pair(1, 0));
    EXPECT_THAT(driver.TakeErrors(), Each(HasSubstr(".send failed")));
}

// The game is swept away while its video plays, and a new result is up when the video ends: that one stays unanswered.
TEST_F(AdJourneyTest, AVideoThatOutlivesItsGamePaysIntoNoLaterResult) {
    OpenOnAPhoneWithAds(kFourCardWin);
    ASSERT_TRUE(Win() && driver.Tap("resultAd") && ComesToSee("보상형 광고"));
    // Takes the old result away under the running video and puts up a new one, which looks the
    // same but has earned nothing.
    ResultLayer::Instance()->Clear();
    ResultLayer::Instance()->OpenResultPopup();
    ASSERT_TRUE(ComesToSee("완료") && driver.Tap("localClose"));
    // Gives a late reward time to arrive before the new result is checked for being untouched.
    driver.Wait(1500);
    EXPECT_TRUE(Offers("resultNext"));
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(driver.Tap("resultNext"));
    // A paid video gives (1, 0) in the tests above. Here both steps stay at 0, so the reward went
    // to no later win.
    EXPECT_EQ(StepsOfNextWin(), std::pair(0, 0));
}

TEST_F(ResultFlowTest, AReleaseOnTheDesktopGoesPastADueInterstitial) {
    // Only the edition is set and not the phone platform, so an interstitial is due but the next
    // game has to come without one.
    options.edition = "Alder";
    Open(kFourCardWin, MakeEveryInterstitialDue);
    ASSERT_TRUE(Win() && driver.Tap("resultNext"));
    EXPECT_TRUE(ComesToOffer("fourCardStop"));
}

TEST_F(ResultFlowTest, TheStoreAsksForAReviewAtTheFifthLevel) {
    Open(kFourCardWin, [] {
        // The player starts at level 4, so it is this win that brings the fifth.
        User().SetLevel(4);
        User().SetOtherMoney(100);
    });
    ASSERT_TRUE(Win() && driver.Tap("resultNext") && ComesToSee("게임은 어떠셨나요?"));
    Snap("review-at-the-table");
    EXPECT_FALSE(driver.Sees("QA"));
    ASSERT_TRUE(driver.Tap("localClose"));
    EXPECT_TRUE(ComesToOffer("fourCardStop"));
}

TEST_F(ResultFlowTest, AchievementsAreCheckedBeforeAndAfterAGame) {
    options.isRelease = false;
    Open(kFourCardWin, [] { User().SetLevel(10); });
    ASSERT_TRUE(Win());
    // The level was reached before the game and the win came with it, so the cache holds both only
    // if the check runs at both times.
    EXPECT_EQ(UserDefault::GetString(UserDefault::eKEY_STRING::USER_GPGS_LOCAL_CACHE), "Birch.level_10,Birch.win_1");
}

} // namespace
