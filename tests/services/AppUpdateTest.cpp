/*
 * Plays the store's update flows against a local store that offers whatever version a test asks
 * for. The taps on localUpdate, localClose and update stand for the player's answers on the
 * store's screens and the toast. The controller's own two dialogs are replaced by functions that
 * note their name and accept at once, so the list of dialogs shows when the controller fell back
 * on them.
 */
#include "framework/popup/global/GlobalPopup.h"
#include "online/ServiceTimeLimit.h"
#include "platform/Services.h"
#include "platform/local/phone/LocalAppStore.h"
#include "services/ServicesTest.h"
#include "services/update/AppUpdateController.h"

using namespace testing;

namespace {

class AppUpdateTest : public ServicesTest {
protected:
    // Runs again at each Start, so every run of the app gets the replaced dialogs and an empty
    // list. Tests that call Start in a loop rely on this to compare one round at a time.
    void OnStarted() override {
        ServicesTest::OnStarted();
        dialogs.clear();
        Updates().OpenMajorPatchPopup = [this] { return Note("major"); };
        Updates().OpenMinorPatchPopup = [this] { return Note("minor"); };
    }

    Host::Task<bool> Note(std::string dialog) {
        dialogs.push_back(std::move(dialog));
        return Host::Ready(true);
    }

    static AppUpdateController& Updates() { return *AppUpdateController::Instance(); }
    static void Offer(int versionCode) {
        // The cast is unchecked, so the app must be running with the local store as its
        // storeUpdates.
        static_cast<Platform::LocalAppStore&>(*Platform::Services::Get().storeUpdates).Offer(versionCode);
    }

    std::vector<std::string> dialogs;
};

TEST_F(AppUpdateTest, AMajorUpdateComesBackUntilItIsAccepted) {
    Offer(700);
    // Not awaited, because the update goes on only with the taps below.
    Updates().ImmediateUpdate();
    driver.Wait(500);
    Snap("update");
    // Closing the offer twice brings it back twice. Accepting it leads to one more screen, and
    // closing that one quits the app.
    for (const char* control : {"localClose", "localClose", "localUpdate", "localClose"})
        ASSERT_TRUE(driver.Tap(control)) << control;
    EXPECT_TRUE(app->HasQuit());
    EXPECT_THAT(dialogs, IsEmpty());
    Start();
    EXPECT_FALSE(Await(Updates().UpdateCheck()));
}

// The store's screens wait for the player as long as they like, past the time limit of the calls behind them.
TEST_F(AppUpdateTest, ThePlayersTimeOnTheStoresScreensCountsAgainstNoTimeLimit) {
    Offer(700);
    Updates().ImmediateUpdate();
    // Five seconds past the limit, in milliseconds: a limit of 10 s would give 15000. It is waited
    // once before the offer is accepted and once after.
    const int longerThanTheLimit = static_cast<int>(kServiceTimeLimitSeconds + 5) * 1000;
    driver.Wait(longerThanTheLimit);
    ASSERT_TRUE(driver.Tap("localUpdate"));
    driver.Wait(longerThanTheLimit);
    ASSERT_TRUE(driver.Tap("localClose"));
    EXPECT_TRUE(app->HasQuit());
    EXPECT_THAT(dialogs, IsEmpty());
}

TEST_F(AppUpdateTest, AMajorUpdateThatTheStoreCannotDeliverEndsInTheDialog) {
    // The first case has no version to offer and no fault, and the others fail at the check, the
    // download or the install.
    const std::pair<int, const char*> cases[] = {
        {0, "online"}, {700, "fail store.check"}, {700, "fail store.download"}, {700, "fail store.install"}};
    for (const auto& [version, fault] : cases) {
        Start();
        Offer(version);
        Fault(fault);
        const auto update = Updates().ImmediateUpdate();
        // The result is ignored on purpose, since the store's screen does not appear in every
        // case.
        driver.Tap("localUpdate", 1000);
        // Await rethrows what the task threw, so this also shows that the store's failure is
        // handled within the update.
        Await(update);
        driver.Wait(1000);
        EXPECT_THAT(dialogs, ElementsAre("major")) << fault;
        EXPECT_FALSE(PopupManager::hasPopup()) << fault;
    }
}

TEST_F(AppUpdateTest, ADownloadedUpdateIsOfferedByAToastEvenAfterARestart) {
    Offer(610);
    Await(Updates().FlexibleUpdate(false));
    ASSERT_TRUE(driver.Tap("localUpdate"));
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.FindControl("update").has_value(); }));

    Start();
    // No update is left to look for, yet the toast for the downloaded one still comes.
    EXPECT_FALSE(Await(Updates().UpdateCheck()));
    driver.Wait(1000);
    ASSERT_TRUE(driver.Tap("update") && driver.Tap("localClose"));
    EXPECT_TRUE(app->HasQuit());
}

TEST_F(AppUpdateTest, OnlyAVersionAboveTheRunningOneCountsAsKnown) {
    // 603 and 604 lie on either side of the running version's limit. UpdateCheck is true for both,
    // so only IsUpdateKnown tells them apart.
    for (const auto& [version, isKnown] : {std::pair{603, false}, {604, true}}) {
        Offer(version);
        EXPECT_TRUE(Await(Updates().UpdateCheck()));
        Crash();
        EXPECT_EQ(AppUpdateController::IsUpdateKnown(), isKnown);
    }
}

TEST_F(AppUpdateTest, WithoutTheStoresUpdateTheDialogsAndTheStorePageServe) {
    // Either condition is enough to rule the store's update out: a phone with the switch off, or a
    // desktop with it on.
    for (const bool isPhone : {true, false}) {
        options.platform = isPhone ? Host::RuntimePlatform::Android : Host::RuntimePlatform::Desktop;
        Start();
        Offer(700);
        Updates().GoogleInAppUpdateUse = !isPhone;
        Await(Updates().ImmediateUpdate());
        Await(Updates().FlexibleUpdate(false));
        Await(Updates().FlexibleUpdate(true));
        // Three calls end in two dialogs and one opened page.
        EXPECT_THAT(dialogs, ElementsAre("major", "minor"));
        EXPECT_THAT(app->OpenedUrls(), ElementsAre(EndsWith("/android/alder")));
        EXPECT_EQ(Await(Updates().UpdateCheck()), isPhone);
    }
}

} // namespace
