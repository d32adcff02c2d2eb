/*
 * Ticks the consent boxes of the boot's terms step and checks when the start button works, what is
 * stored on the device and in the cloud, and which pages the links open. Expected states are
 * written as the string that Ticks gives, so they also fix the order in which the controls are
 * listed. An empty string means nothing is ticked and start does not work.
 */
#include "framework/environment/ZPH_Environment.h"
#include "journeys/boot/BootTest.h"
#include "platform/local/cloud/LocalCloud.h"

using namespace testing;

namespace {

class TermsTest : public BootTest {
protected:
    // The ticked boxes, and "start" if the start button works.
    std::string Ticks() const {
        std::vector<std::string> names;
        // A control without an isOn property reads as false and is left out; start is added by its
        // name alone.
        for (const Control& control : driver.Controls())
            if (control.item->property("isOn").toBool() || control.name == "start")
                names.push_back(control.name);
        return fmt::format("{}", fmt::join(names, " "));
    }

    void ExpectTicksAfter(std::string_view control, std::string_view ticks) const {
        ASSERT_TRUE(driver.Tap(control));
        EXPECT_EQ(Ticks(), ticks) << "after " << control;
    }
};

TEST_F(TermsTest, StartNeedsBothRequiredConsentsAndTheChoiceSurvivesACrash) {
    options.edition = "Alder";
    Launch();
    ExpectTicksAfter("agreeAll", "agreeAll agreeTerms agreePrivacy agreeAds start");
    ExpectTicksAfter("agreeAll", "");
    ExpectTicksAfter("agreeTerms", "agreeTerms");
    // The back key must not clear the choice: agreeTerms is still ticked after the next tap.
    driver.Back();
    driver.Wait(500);
    // Start works without agreeAds, while agreeAll stays off because one box is still open.
    ExpectTicksAfter("agreePrivacy", "agreeTerms agreePrivacy start");
    ASSERT_TRUE(driver.Tap("start") && Offers("guestLogin"));

    // The crash comes before any sign-in, so the ticks can only come back from what the device
    // stored.
    CrashAndLaunch();
    ASSERT_TRUE(Offers("agreeAll"));
    EXPECT_EQ(Ticks(), "agreeTerms agreePrivacy start");
    ASSERT_TRUE(PassBoot());
    EXPECT_EQ(RecordInCloud().Child("pushNotificationEnabled").Value(), false);
}

TEST_F(TermsTest, TheAdFreeEditionRecordsNoConsentToTheAdsItNeverAskedAbout) {
    Launch();
    ExpectTicksAfter("agreeTerms", "agreeTerms");
    // With no ads box in this edition, the two required ones are enough to tick agreeAll.
    ExpectTicksAfter("agreePrivacy", "agreeAll agreeTerms agreePrivacy start");
    ExpectTicksAfter("agreeAll", "");
    ExpectTicksAfter("agreeAll", "agreeAll agreeTerms agreePrivacy start");
    // Even agreeAll must not count as consent to notifications here.
    EXPECT_FALSE(GameData::localPolicyTermsData().LocalPushNotificationEnabled());
    Snap("terms-ad-free");

    ASSERT_TRUE(PassBoot());
    EXPECT_EQ(RecordInCloud().Child("pushNotificationEnabled").Value(), false);
    EXPECT_FALSE(GameData::UserInfo().pushNotificationEnabled);
    const Platform::DeviceFile topics(app->DataDir() / Platform::LocalCloud::kPushTopicsFile);
    const boost::json::value* topic = topics.Find("Zph_Birch_live_aos");
    // A topic that was never stored passes, as does one stored as false.
    EXPECT_TRUE(!topic || *topic == false);
}

TEST_F(TermsTest, TheLinksOpenTheShippedPagesUnlessAHostIsSet) {
    Launch();
    ASSERT_TRUE(driver.Tap("readTerms") && driver.Tap("readPrivacy"));
    // toLocalFile gives an empty path for a web address, so this also fails if a link leaves the
    // device.
    for (const std::string& url : app->OpenedUrls())
        EXPECT_TRUE(QFile::exists(QUrl(Host::ToQString(url)).toLocalFile())) << url;

    ZPH_Environment::Instance().LegalHost = "https://legal.example";
    ASSERT_TRUE(driver.Tap("readTerms") && driver.Tap("readPrivacy"));
    // The list keeps the first two pages, so four are expected; with the host set, only the terms
    // page carries closebtn=off.
    EXPECT_THAT(app->OpenedUrls(), ElementsAre(EndsWith("/terms-halvik.html"), EndsWith("/privacy-summary.html"),
                                               "https://legal.example/jxo/legal/terms-halvik.html?closebtn=off",
                                               "https://legal.example/jxo/legal/privacy-summary.html"));
}

} // namespace
