#include "Game/Data/GameData.h"
#include "Game/InGame/dialogs/InGamePopupList.h"
#include "framework/environment/ProjectSetting.h"
#include "framework/popup/DialogFixture.h"
#include "framework/store/UserDefault.h"
#include "host/scene/Templates.h"
#include "online/FirebaseManager.h"
#include "platform/local/LocalServices.h"

namespace {

using testing::ElementsAre;

class DialogCatalogueTest : public DialogFixture {
protected:
    // The base fixture comes first, as it prepares the scene that the list is created in. Events
    // without a "what" are kept as empty strings, so they still count in the comparisons.
    void OnStarted() override {
        DialogFixture::OnStarted();
        Platform::InstallLocalServices(app->GetOptions());
        GameData::Init();
        GameData::AppTrackingEventPublisher().OnEvent(
            this, [this](const auto& event) { events.push_back(event.what.value_or("")); });
        list = Host::Instantiate<InGamePopupList>("InGamePopupListView", scene);
    }

    // The dependency check has to finish before Init is called. A failed assertion leaves only
    // this helper and not the test that called it.
    void Connect() const {
        FirebaseManager& cloud = *FirebaseManager::Instance();
        const auto checked = cloud.CheckDependencies();
        ASSERT_TRUE(driver.WaitUntil([&] { return checked.IsDone(); }));
        const auto started = cloud.Init(FirebaseManager::StartOptions());
        ASSERT_TRUE(driver.WaitUntil([&] { return started.IsDone() && cloud.isConnected(); }));
    }

    // Presses a button, or the back key, or sweeps the dialog away.
    void Leave(std::string_view how) const {
        // Lets the dialog finish opening before the input, and the one at the end lets it finish
        // closing before the caller looks at the result.
        Settle();
        if (how == "back")
            driver.Back();
        else if (how == "swept")
            PopupManager::Instance()->CloseAllPopup();
        else
            driver.Tap(how);
        Settle();
    }

    InGamePopupList* list = nullptr;
    std::vector<std::string> events;
};

TEST_F(DialogCatalogueTest, EveryMessageShowsItsTextAndTellsItsReceiverOfTheBackKey) {
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"별명을 바꿨습니다", [this] { list->OpenChangeNicknameCompletePopup(Noting()); }},
        {"사용할 수 없는 별명", [this] { list->OpenChangeNicknameErrorPopup(Noting()); }},
        {"초대 코드를 복사", [this] { list->OpenCopyInvitationCodePopup(Noting()); }},
        {"재생하지 못했습니다", [this] { list->OpenLoadFailRewardVideoPopup(Noting()); }},
        {"로그아웃되었습니다", [this] { list->OpenLogoutPopup(Noting()); }},
        {"30 포인트", [this] { list->OpenRewardVideoCompletePopup(Noting(), {"30"}); }},
        {"무효로 했습니다", [this] { list->OpenInvalidSuccessPopup(Noting()); }},
        {"게임 플레이를 통해", [this] { list->OpenPointLowPopup(Noting()); }},
    };
    // The number names the snapshot and is also the count of answers expected so far, so a dialog
    // that answers twice or not at all fails at its own turn.
    for (int number = 0; const auto& [text, open] : cases) {
        open();
        Settle();
        Snap(fmt::format("dialog-{}", ++number));
        EXPECT_TRUE(driver.Sees(text)) << text;
        Leave("back");
        EXPECT_EQ(answers.size(), number);
        EXPECT_FALSE(PopupManager::hasPopup());
    }
}

TEST_F(DialogCatalogueTest, TheUpdateOfferOpensTheStoreOnlyWhenAccepted) {
    for (const char* how : {"cancel", "back", "ok"}) {
        list->OpenMinorPatchPopup();
        Settle();
        Snap("dialog-update");
        Leave(how);
    }
    // Three dialogs were shown, but only the last was accepted, so exactly one address may have
    // been opened.
    EXPECT_THAT(app->OpenedUrls(), ElementsAre(Vosk::ProjectSetting::Instance().StoreLinks().updateURL));
}

// Both dialogs must complete their tasks even when swept away without a choice; otherwise a caller
// awaiting them would hang.
TEST_F(DialogCatalogueTest, EveryWayOfClosingCompletesAnAwaitedDialog) {
    for (const char* how : {"ok", "back", "swept"}) {
        const auto failed = list->OpenLinkPlayGameServiceFailedPopup("SE008");
        Settle();
        Snap("dialog-link-failed");
        EXPECT_TRUE(driver.Sees("SE008") && failed.IsPending());
        Leave(how);
        const auto invalid = list->OpenLinkPlayGameServiceInvalidEmailPopup();
        Settle();
        Snap("dialog-invalid-email");
        Leave(how);
        EXPECT_TRUE(failed.IsDone() && invalid.IsDone()) << how;
    }
}

TEST_F(DialogCatalogueTest, TheReviewIsAskedOnlyOnlineAndRememberedOnlyWhenAccepted) {
    // Offline the task is already finished with false when the call returns, and neither an event
    // nor a dialog appears.
    EXPECT_FALSE(list->OpenReviewPopup().Result());
    EXPECT_TRUE(events.empty() && !PopupManager::hasPopup());

    Connect();
    // Accepting comes last because the stored setting stays true from then on, and the earlier
    // rounds expect it to be false.
    for (const std::string_view how : {"cancel", "back", "swept", "ok"}) {
        const auto review = list->OpenReviewPopup();
        Settle();
        Snap("dialog-review");
        Leave(how);
        ASSERT_TRUE(review.IsDone()) << how;
        EXPECT_EQ(review.Result(), how == "ok");
        EXPECT_EQ(UserDefault::GetBool(UserDefault::eKEY_BOOL::SHOW_REVIEW_ENABLE), how == "ok");
    }
    // Cancel and back each give "imp" and "skip", the sweep gives only "imp", and accepting gives
    // "imp" and "progress": 2 + 2 + 1 + 2 = 7 events.
    EXPECT_THAT(events, ElementsAre("imp", "skip", "imp", "skip", "imp", "imp", "progress"));
}

TEST_F(DialogCatalogueTest, TheTutorialIsRememberedAtOnceIgnoresTheBackKeyAndHasItsPages) {
    list->OpenTutorialPopup();
    // The setting is stored on opening, so a tutorial left halfway is remembered as well.
    EXPECT_TRUE(UserDefault::GetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL));
    Leave("back");
    // This tap succeeds only because the back key before it left the dialog open.
    ASSERT_TRUE(driver.Tap("tutorialStart"));
    int pages = 0;
    do {
        driver.Wait(2200);
        Snap(fmt::format("tutorial-{}", ++pages));
    } while (driver.Tap("tutorialNext", 0));
    EXPECT_EQ(pages, 8);
    EXPECT_TRUE(Reaches("tutorialComplete"));
    EXPECT_THAT(events, ElementsAre("progress"));
}

} // namespace
