/*
 * Publishes notice banners to the local cloud and launches the app again to see whether the boot
 * stops at them. The player has already been to the table, so a boot without a banner gets there
 * without a tap, and ShowsBanner can take a boot that stops as its first sign of one.
 */
#include "journeys/boot/BootTest.h"
#include "support/PictureServer.h"

using namespace testing;

namespace {

constexpr const char* kTitle = "봄맞이 행사";

class BannerTest : public BootTest {
protected:
    // The start lies within the period that PublishBanner sets, in March 2026. Taking the events
    // here keeps those of the first boot out of the tests' counts.
    void SetUp() override {
        options.startTime = QDateTime({2026, 3, 2}, {12, 0});
        OpenTable();
        TakeEvents();
    }

    void PublishBanner(int id, int showings, const std::string& image = {}, const std::string& link = {}) const {
        Publish("noticeBanner",
                {{"active", true},
                 {"date", {{"start", "2026-03-01 00:00:00"}, {"end", "2026-03-31 23:59:59"}}},
                 {"banner_id", id},
                 {"contents", {{"max_imp", showings}, {"title", kTitle}, {"imageURL", image}, {"linkURL", link}}}});
    }

    // Whether the boot that has been launched stops at the banner.
    bool ShowsBanner() const { return !ReachesTable() && driver.Sees(kTitle); }
};

TEST_F(BannerTest, EachBannerIsShownOnlyAsOftenAsItAllows) {
    // Showings are counted for each id: with two allowed, banner 1 appears twice and then no more,
    // while banner 2 starts its own count.
    for (const auto& [id, isShown] : {std::pair{1, true}, {1, true}, {1, false}, {2, true}}) {
        PublishBanner(id, 2);
        Launch();
        ASSERT_EQ(ShowsBanner(), isShown);
        EXPECT_THAT(TakeEvents(), Contains("notice_banner imp").Times(isShown));
    }
    Snap("banner-no-picture");
    EXPECT_FALSE(driver.FindControl("bannerImage"));
    driver.Back();
    EXPECT_TRUE(ReachesTable());
}

TEST_F(BannerTest, NotTodaySurvivesACrashAndEndsWithTheDay) {
    // Nine showings are allowed, so only the player's choice can hide the banner below.
    PublishBanner(1, 9);
    Launch();
    ASSERT_TRUE(driver.Tap("notToday") && driver.Tap("닫기") && ReachesTable());
    EXPECT_THAT(TakeEvents(), Contains("notice_banner dontsee").Times(1));

    CrashAndLaunch();
    EXPECT_FALSE(ShowsBanner());
    options.startTime = options.startTime->addDays(1);
    Launch();
    EXPECT_TRUE(ShowsBanner());
}

TEST_F(BannerTest, TheDownloadedPictureOpensOnlyAWebLink) {
    PictureServer server;
    for (const std::string link : {"https://news.example/spring", "NONE", "file:///etc/passwd"}) {
        PublishBanner(1, 9, server.Address("picture"), link);
        Launch();
        ASSERT_TRUE(Sees(kTitle));
        // The server answers only while it is being run, so it serves until the picture has become
        // a control.
        PictureServer::ServeUntil([&] { return driver.FindControl("bannerImage").has_value(); });
        SnapAt("bannerImage", "banner");
        ASSERT_TRUE(driver.Tap("bannerImage"));
        // One for the web link and zero for the others, it is both the length of the expected list
        // of addresses and the number of click events.
        const int opened = link.starts_with("https");
        EXPECT_EQ(app->OpenedUrls(), std::vector(opened, link));
        EXPECT_THAT(TakeEvents(), Contains("notice_banner click").Times(opened));
    }
}

TEST_F(BannerTest, AnUnreadableBannerDoesNotStopTheBoot) {
    Publish("noticeBanner", {{"active", "yes"}});
    Launch();
    EXPECT_TRUE(ReachesTable());
    EXPECT_THAT(driver.TakeErrors(), SizeIs(1));
}

} // namespace
