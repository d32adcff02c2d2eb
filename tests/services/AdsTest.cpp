/*
 * Plays rewarded videos and interstitials against simulated ads and checks the result handed to
 * the game, the popups left on screen and the events reported. `Play` starts an ad and collects
 * its results, `WatchFor` lets it run and closes it, and `ScreenIsClear` confirms that nothing
 * stays behind. Faults are set before the request they are meant to hit.
 */
#include "framework/popup/global/GlobalPopup.h"
#include "framework/store/UserDefault.h"
#include "services/ServicesTest.h"
#include "services/ads/ADManager.h"
#include "services/ads/AppTrackingExtensions.h"

using namespace testing;
using namespace Vosk::Utill::AppTrackingExtensions;
using enum AdResult;

namespace {

class AdsTest : public ServicesTest {
protected:
    // Earlier results are dropped first, so a check after `Play` sees this request's results
    // alone. The callbacks write to the fixture and may run long after this method returns.
    void Play(const std::string& unit) {
        results.clear();
        if (unit == "interstitial")
            Play_Interstitial(unit, "ingame", [this](AdResult result) { results.push_back(result); });
        else
            Play_RewardedVideo(unit, "menu_ad", {}, [this](AdResult result, double) { results.push_back(result); });
    }

    // The wait comes before the tap, so 0 closes an ad that is ready at once, while 5500 lets a
    // video reach its end first.
    void WatchFor(int milliseconds) const {
        driver.Wait(milliseconds);
        EXPECT_TRUE(driver.Tap("localClose"));
        driver.Wait(500);
    }

    // Allows a second for closing, then looks for popups as well as controls.
    bool ScreenIsClear() const {
        driver.Wait(1000);
        return !PopupManager::hasPopup() && driver.Controls().empty();
    }

    static std::int64_t Count() { return UserDefault::GetLong(UserDefault::eKEY_LONG::EFFECT_VIDEO_AD_COUNT); }

    std::vector<AdResult> results;
};

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndPays) {
    Play("rv_get");
    driver.Wait(4500);
    Snap("ad-video");
    // Going back at 4.5 seconds ends the video early and yields no result at all, not even a
    // failure.
    driver.Back();
    EXPECT_TRUE(ScreenIsClear());
    EXPECT_THAT(results, IsEmpty());

    Play("rv_get");
    driver.Wait(5500);
    Snap("ad-video-done");
    EXPECT_THAT(results, IsEmpty()) << "the game must not go on behind the ad";
    WatchFor(0);
    EXPECT_THAT(results, ElementsAre(SUCCESS));

    Play("interstitial");
    // An interstitial has no end to wait for: closed at once, it still counts as a success.
    WatchFor(0);
    EXPECT_THAT(results, ElementsAre(SUCCESS));
    EXPECT_TRUE(ScreenIsClear());
    // The abandoned video is not counted, so the two finished ads carry the values 1 and 2.
    EXPECT_THAT(Reports::TakeEvents("attribution"), ElementsAre("effect_video_ad value=1", "effect_video_ad value=2"));
}

TEST_F(AdsTest, EachFailureIsReportedOnceAndTheNextRequestWorks) {
    const std::pair<const char*, AdResult> cases[] = {
        {"fail ads.load", LOAD_FAIL}, {"offline", LOAD_FAIL}, {"fail ads.show", SHOW_FAIL}};
    for (const auto& [fault, expected] : cases) {
        for (const char* unit : {"rv_win", "interstitial"}) {
            SCOPED_TRACE(fmt::format("{} {}", fault, unit));
            Start();
            // The count is compared with its value at the start of the round, because successes
            // from earlier rounds may already be in it.
            const std::int64_t before = Count();
            Fault(fault);
            Play(unit);
            EXPECT_TRUE(ScreenIsClear());
            EXPECT_THAT(results, ElementsAre(expected));
            // A failed request leaves two events: one with a null result and one with the failure.
            EXPECT_THAT(Reports::TakeEvents("analytics"),
                        ElementsAre(HasSubstr("what=null"), HasSubstr(fmt::format("what={}", expected))));
            EXPECT_EQ(Count(), before);

            Fault("online");
            driver.Wait(1000);
            Play(unit);
            WatchFor(5500);
            EXPECT_THAT(results, ElementsAre(SUCCESS));
        }
    }
    // An unknown unit is refused within the call itself, with no waiting.
    Play("rv_other");
    EXPECT_THAT(results, ElementsAre(LOAD_FAIL));
}

TEST_F(AdsTest, ARequestWaitsForItsOwnUnit) {
    Fault("fail ads.load 1");
    // With one load failing and another held up, the request stays open behind a popup instead of
    // reporting a failure, until the fault is cleared.
    Fault("stall ads.load 2");
    ADManager::Instance()->RewardedVideo_Preload();
    Play("rv_lose");
    driver.Wait(3000);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(PopupManager::hasPopup());
    Fault("clear");
    WatchFor(5500);
    EXPECT_THAT(results, ElementsAre(SUCCESS));
}

TEST_F(AdsTest, AnAdIsKeptReadyAfterAPreloadAPauseAndAShow) {
    Fault("latency 2000");
    ADManager::Instance()->Interstitial_Preload();
    Play("rv_win");
    // The load takes 2 seconds and the app is paused for 2.5, so the ad becomes ready while it
    // can't be shown, and the request ends in `SHOW_FAIL`.
    app->SetPaused(true);
    driver.Wait(2500);
    app->SetPaused(false);
    EXPECT_THAT(results, ElementsAre(SHOW_FAIL));
    for (const char* unit : {"rv_win", "interstitial", "rv_win"}) {
        Play(unit);
        // The ad is visible without waiting although loading takes 2 seconds, so it must have been
        // loaded beforehand. The wait at the end of the round gives the next one time to load.
        EXPECT_TRUE(driver.Sees("광고")) << unit;
        WatchFor(0);
        driver.Wait(2500);
    }
}

TEST_F(AdsTest, FailingSinksKeepNoReward) {
    Fault("fail analytics 1 always");
    Fault("fail attribution 1 always");
    Play("rv_get");
    WatchFor(5500);
    // Reporting that fails is logged, but the player's reward is still handed over.
    EXPECT_THAT(results, ElementsAre(SUCCESS));
    EXPECT_THAT(driver.TakeErrors(), SizeIs(3));
}

TEST_F(AdsTest, AReleaseWithoutAdsFailsAtOnceAndShowsNothing) {
    using enum Host::RuntimePlatform;
    for (const auto& [edition, platform] : {std::pair{"Birch", Android}, {"Birch", Desktop}, {"Alder", Desktop}}) {
        // The options have to be set before the device starts, as each round tests a freshly
        // started edition and platform.
        options.edition = edition;
        options.platform = platform;
        StartDevice(edition);
        for (const char* unit : {"rv_allin", "interstitial"}) {
            Play(unit);
            EXPECT_THAT(results, ElementsAre(LOAD_FAIL)) << edition << unit;
            EXPECT_TRUE(ScreenIsClear());
        }
    }
}

TEST_F(AdsTest, ADevelopersDesktopAsksWhichResultToPretend) {
    options.platform = Host::RuntimePlatform::Desktop;
    options.isRelease = false;
    Start();
    for (const char* unit : {"rv_win", "interstitial"}) {
        // The dialog's buttons stand in for the ad: confirming gives `SUCCESS`, cancelling gives
        // `ERROR`.
        for (const auto& [button, expected] : {std::pair{"ok", SUCCESS}, {"cancel", ERROR}}) {
            Play(unit);
            driver.Wait(500);
            EXPECT_TRUE(driver.Sees("[QA ONLY]"));
            driver.Tap(button);
            EXPECT_TRUE(ScreenIsClear());
            EXPECT_THAT(results, ElementsAre(expected));
        }
    }
    // Four dialogs were answered, but just the two confirmed ones, one for each unit, add to the
    // count.
    EXPECT_EQ(Count(), 2);
}

} // namespace
