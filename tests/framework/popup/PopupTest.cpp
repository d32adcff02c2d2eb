/*
 * Drives dialogs by taps, back presses and waits, and checks how they stack, dim what is below,
 * answer and close. The fixture's scene holds the PopupManager that every dialog joins, and
 * receivers made by Noting add each pressed button to `answers`. Opening and closing are animated,
 * so most tests call Settle before they look; those that act without it aim at the time in
 * between. Errors that a test provokes are taken from the driver and compared.
 */
#include "framework/popup/DialogFixture.h"
#include "framework/popup/SimpleBasePopup.h"
#include "framework/tween/QVATween.h"
#include "host/Clock.h"
#include "host/PlatformLog.h"

namespace {

using enum POPUP_BUTTON_TYPE;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A layer whose depth and dim the test sets directly, and which records what the manager and the
// back key ask of it.
struct Layer : Host::Component, ILayerBG, IBackKeyLayer {
    int Depth() const override { return depth; }
    PopupBG* GetPopupBG() const override { return dim; }
    // An assignment, not a comparison: it keeps the last request and returns it.
    bool SetBackground(bool enable) override { return showsDim = enable; }
    bool CheckActiveLayerBG() const override { return true; }
    void Clear() override { ++clears; }

    int depth = 0;
    PopupBG* dim = nullptr;
    bool showsDim = false;
    int clears = 0;
};

class PopupTest : public DialogFixture {
protected:
    // Returns null when the template cannot be opened as a dialog.
    static Popup* Open(const char* path) { return GlobalPopup::globalPopupList().OpenPopup(path, BackKeyType::Close); }
    PopupBG* Dim() const { return Host::Find<PopupBG>(PopupManager::Instance()); }
    // The dim is a sibling of the dialogs, and later siblings are drawn on top. An index one lower
    // than the dialog's means that it covers everything else but not this dialog.
    bool DimIsJustBelow(const Popup* popup) const {
        return Dim()->isVisible() && Host::SiblingIndex(Dim()) + 1 == Host::SiblingIndex(popup);
    }
};

TEST_F(PopupTest, DialogsStackOverOneDimAndOnlyTheTopOneAnswers) {
    Popup* lower = Open("MessageBoxPopup");
    Popup* upper = Open("ConfirmBoxPopup");
    upper->SetPopup(Noting(), {"위"});
    Settle();
    EXPECT_TRUE(DimIsJustBelow(upper));
    EXPECT_FALSE(Reaches("table"));

    Popup* loading = GlobalPopup::NetworkLoading();
    // The loading dialog blocks, so it takes over the one dim with its own colour and hides the
    // button beneath.
    EXPECT_EQ(Dim()->Color(), loading->bgColor());
    EXPECT_FALSE(Reaches("ok"));
    loading->SetIsBlock(false);
    // With the block lifted, the new order puts the dim back below the topmost dialog that still
    // blocks.
    PopupManager::Instance()->ReorderPopup();
    EXPECT_TRUE(DimIsJustBelow(upper));
    loading->ClosePopup();

    ASSERT_TRUE(driver.Tap("ok"));
    Settle();
    EXPECT_THAT(answers, ElementsAre(OK));
    EXPECT_TRUE(DimIsJustBelow(lower));
    EXPECT_EQ(Dim()->Color(), Popup::DEFAULT_BG_COLOR);

    driver.Back();
    Settle();
    EXPECT_FALSE(PopupManager::hasPopup());
    EXPECT_TRUE(Reaches("table"));
}

// A wait of more than a second shows the loading dialog, but never over a question: it comes as soon as the player
// has answered.
TEST_F(PopupTest, ALongWaitShowsItsLoadingDialogOnceTheQuestionBeforeItIsAnswered) {
    const auto isLoading = [] {
        return GlobalPopup::globalPopupList().CheckPopupActive(PopupManager::Instance(), GLOBAL_POPUP::NETWORK_LOADING);
    };
    GlobalPopup::ConfirmBox("기다리는 동안", Noting());
    Settle();
    {
        // The wait lasts as long as this object, so the inner block ends it.
        const PatientNLP loading;
        driver.Wait(3000);
        // Three seconds are well over the delay, so only the open question holds the loading
        // dialog back.
        EXPECT_FALSE(isLoading());
        ASSERT_TRUE(driver.Tap("ok"));
        ASSERT_TRUE(driver.WaitUntil([] { return !PopupManager::Instance()->CheckNeedBlock(); }, 2000));
        const double answered = Host::Clock::Time();
        ASSERT_TRUE(driver.WaitUntil(isLoading, 2000));
        // The delay has already run out, so the dialog must follow the answer within 50 ms and not
        // start another second.
        EXPECT_LE(Host::Clock::Time() - answered, 0.05);
    }
    Settle();
    EXPECT_FALSE(isLoading());
}

TEST_F(PopupTest, AClosingDialogTakesNoMorePresses) {
    GlobalPopup::ConfirmBox("한 번만", Noting());
    Settle();
    // Noted before the first tap, as the button may no longer be found once the dialog is closing.
    const QPoint ok = driver.FindControl("ok")->point;
    driver.Tap(ok);
    // Nothing waits between the presses, so this tap and the back key arrive during the closing
    // animation.
    driver.Tap(ok);
    driver.Back();
    Settle();
    EXPECT_THAT(answers, ElementsAre(OK));
    EXPECT_FALSE(PopupManager::hasPopup());
}

TEST_F(PopupTest, TheBackPressThatClosesADialogClicksOnce) {
    GlobalPopup::MessageBox("딸깍");
    Settle();
    // Restores the level on every way out of the test.
    const auto restoreLevel = qScopeGuard([level = Debug::LogLevel()] { Debug::SetLogLevel(level); });
    Debug::SetLogLevel(Gostop::LOGLEVEL::DEBUG);
    int clicks = 0;
    // The click is counted by the line that the sound writes to the log, which needs the DEBUG
    // level.
    const auto listening = Host::PlatformLog::Listen(
        [&](const Host::LogEntry& entry) { clicks += entry.text.ends_with("Play - button"); });
    driver.Back();
    // Comes while the dialog is still closing and must not click again.
    driver.Back();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopupTest, ADialogGoesThoughItIsClosedBeforeItStartsOrItsTweenIsCancelled) {
    Open("MessageBoxPopup")->ClosePopup();
    // Closing relies on a tween, so the dialog must also go when that tween is cancelled.
    QVATween::cancelAll();
    Settle();
    EXPECT_FALSE(PopupManager::hasPopup());
}

TEST_F(PopupTest, ADialogWhoseOpeningIsCutShortIsFullSize) {
    const Popup* popup = Open("MessageBoxPopup");
    // 50 ms falls within the opening animation, when the dialog is not yet at its full scale.
    driver.Wait(50);
    QVATween::cancelAll(true);
    EXPECT_EQ(Host::LocalScale(popup), Host::Vector3(1, 1, 1));
}

TEST_F(PopupTest, TheReceiverDecidesWhetherItClosesAndAFailingOneClosesIt) {
    Popup* popup = Open("ConfirmBoxPopup");
    // This receiver returns false, so the dialog stays open after each button and both answers
    // arrive.
    popup->SetPopup(Noting(false), {"처음"});
    // DontUpdate changes the text and leaves the earlier receiver in place, as the answers below
    // show.
    popup->SetPopup(Popup::DontUpdate, {"다음"});
    driver.Tap("ok");
    driver.Back();
    Settle();
    EXPECT_THAT(answers, ElementsAre(OK, CANCEL));
    EXPECT_TRUE(driver.Sees("다음"));

    // A receiver that throws gives no decision: the dialog closes, and the exception is reported
    // as an error.
    popup->SetPopup([](POPUP_BUTTON_TYPE, Popup*) -> bool { throw std::runtime_error("broken"); });
    driver.Tap("ok");
    Settle();
    EXPECT_FALSE(PopupManager::hasPopup());
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("Exception catched :broken")));
}

TEST_F(PopupTest, TheBackKeyPressesNoDisabledButton) {
    auto* popup = qobject_cast<SimpleBasePopup*>(Make(R"(import Theme
        SimpleBasePopup {
            buttonList: [ok, cancel]
            DialogButton { id: ok }
            DialogButton { id: cancel; buttonType: PopupButton.CANCEL }
        })"));
    popup->SetPopup(Noting(false));
    // NONE addresses all the buttons at once, so both are disabled here.
    popup->SetButtonEnabled(NONE, false);
    EXPECT_EQ(Host::Find<Host::Picture>(popup)->GetSprite().Name(), "button_a_off_9");
    popup->SetButtonEnabled(OK, true);
    // The back key stands for CANCEL. While that is disabled nothing is pressed, and the enabled
    // OK is not used in its place.
    popup->OnClickBackKey();
    EXPECT_THAT(answers, IsEmpty());

    popup->SetButtonEnabled(CANCEL, true);
    popup->OnClickBackKey();
    EXPECT_THAT(answers, ElementsAre(CANCEL));
}

TEST_F(PopupTest, OnlyTheTopmostLayerDimsAndLendsItsColourToDialogs) {
    auto* low = Host::Create<Layer>(scene);
    auto* high = Host::Create<Layer>(scene);
    high->depth = 1;
    // The layer's own dim, whose red the manager's dim takes on while a dialog is open above it.
    high->dim = Host::Create<PopupBG>(high);
    high->dim->SetColor(Qt::red);
    PopupManager& manager = *PopupManager::Instance();
    manager.AddLayer(low);
    manager.AddLayer(high);

    Open("MessageBoxPopup");
    EXPECT_EQ(Dim()->Color(), Qt::red);
    // The layer gives up its dim while the dialog has one, which avoids darkening twice. It
    // returns after the last dialog, and only to the layer of greater depth.
    EXPECT_FALSE(high->showsDim);
    manager.CloseAllPopup();
    EXPECT_TRUE(high->showsDim);
    EXPECT_FALSE(low->showsDim);
}

TEST_F(PopupTest, TheLastOwnerOfTheBackKeyDecidesAndWithNoneItOffersToQuit) {
    BackKeyController& keys = BackKeyController::Instance();
    auto* layer = Host::Create<Layer>(scene);
    keys.RegistBackKey(BackKeyPrefabType::Layer, BackKeyType::Close, layer);
    {
        // While this object lives it holds the back key, so the layer registered earlier is not
        // cleared.
        const EasyNLP loading;
        driver.Back();
        EXPECT_EQ(layer->clears, 0);
    }
    driver.Back();
    EXPECT_EQ(layer->clears, 1);

    keys.UnRegistBackKey(layer);
    driver.Back();
    // The back press has already opened this dialog. Asking again must not stack a second one,
    // since a single back press below leaves none.
    BackKeyController::OpenAppExitPopup();
    Settle();
    EXPECT_TRUE(driver.Sees("게임 종료"));
    driver.Back();
    Settle();
    EXPECT_FALSE(PopupManager::hasPopup());
    // Leaving the question by the back key counts as a refusal.
    EXPECT_FALSE(app->HasQuit());

    driver.Back();
    driver.Tap("ok");
    EXPECT_TRUE(app->HasQuit());
}

TEST_F(PopupTest, BadTemplatesAreReported) {
    // An empty path and an unknown one both give null and leave no dialog behind.
    EXPECT_EQ(Open(""), nullptr);
    EXPECT_EQ(Open("No/Such"), nullptr);
    EXPECT_FALSE(PopupManager::hasPopup());
    EXPECT_EQ(Open("ToastPopup"), nullptr);
    EXPECT_TRUE(PopupManager::hasPopup());
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("PopupPrefab is null."),
                                                 HasSubstr("can't find prefab No/Such"), HasSubstr("ToastPopup")));
}

TEST_F(PopupTest, AwaitedDialogsAnswerAndAssertAborts) {
    const auto message = GlobalPopup::AsyncMessageBox("안녕");
    Settle();
    EXPECT_TRUE(message.IsPending());
    driver.Back();
    // Read straight after the press: the answer does not wait for the closing animation.
    EXPECT_TRUE(message.Result());

    // Throws to stop the caller, yet its dialog stays up and shows the code without the detail.
    EXPECT_THROW(GlobalPopup::Assert(false, "FE001", "hidden", Noting()), std::runtime_error);
    Settle();
    EXPECT_TRUE(driver.Sees("FE001"));
    EXPECT_FALSE(driver.Sees("hidden"));

    const auto failure = GlobalPopup::FirstConnectionFail();
    Settle();
    driver.Back();
    // This dialog ignores the back key; only its button completes the task, and it also quits the
    // app.
    EXPECT_TRUE(failure.IsPending());
    driver.Tap("ok");
    EXPECT_TRUE(failure.IsDone() && app->HasQuit());
}

TEST_F(PopupTest, TheCentreNoticeClosesItself) {
    GlobalPopup::CenterNotify({"첫 줄", "둘째 줄"});
    // Still there after 1950 ms and gone by 2200 ms, which brackets its time on screen.
    driver.Wait(1950);
    EXPECT_THAT(driver.Texts(), ElementsAre("첫 줄", "둘째 줄"));
    driver.Wait(250);
    EXPECT_FALSE(PopupManager::hasPopup());
}

// The body does not use the owner, but the caller passes the scene so that the wait ends with it.
// The counter comes as a pointer, because a coroutine copies its value parameters into its frame,
// and the loading object lives in that frame across the wait.
Host::Task<> NoteAfter(Host::Component*, Host::Task<> wait, int* resumed) {
    const EasyNLP loading;
    co_await wait;
    ++*resumed;
}

TEST_F(PopupTest, ADestroyedSceneResumesNoTweenTimerOrDialog) {
    int resumed = 0;
    auto* owner = qobject_cast<Host::Component*>(scene);
    const auto tween = QVATween::alpha(scene, 0.5F, 1).SetOnComplete([&] { ++resumed; });
    const std::vector waits{NoteAfter(owner, tween.Finished(), &resumed), NoteAfter(owner, Host::Delay(1), &resumed)};
    const auto dialog = GlobalPopup::AsyncMessageBox("끝나지 않음");
    driver.Wait(100);

    // Destroyed after 100 ms, while the tween and the delay of one second each are still running.
    // The two seconds that follow would be enough for both to finish.
    Host::Destroy(scene);
    driver.Wait(2000);
    EXPECT_EQ(resumed, 0);
    // Ended tells a task cut off with its scene from one that completed.
    EXPECT_EQ(dialog.Status(), Host::TaskStatus::Ended);
    for (const Host::Task<>& wait : waits)
        EXPECT_EQ(wait.Status(), Host::TaskStatus::Ended);
    // The manager belonged to the scene and went with it.
    EXPECT_EQ(PopupManager::Instance(), nullptr);
}

TEST_F(PopupTest, EveryAppWideDialogShowsWithNoPlaceholderLeft) {
    using enum GLOBAL_POPUP;
    // An empty text marks a dialog for which no particular wording is checked.
    for (const auto& [type, text] : {std::pair{NETWORK_LOADING, ""},
                                     {TEMPORARY_ERROR, "FE003"},
                                     {MESSAGE_BOX, "유저 정보를 받지 못했습니다."},
                                     {CENTER_NOTIFY, "게스트로 게임을 시작합니다."},
                                     {CONFIRM_BOX, "로그아웃하면 이 기기의 기록이 사라집니다.\n계속하시겠습니까?"},
                                     {CONNECTION_FAIL, ""},
                                     {FIRST_CONNECTION_FAIL, ""},
                                     {APP_EXIT_POPUP, ""}}) {
        GlobalPopup::OpenGlobalPopup(type, text);
        Settle();
        EXPECT_TRUE(PopupManager::hasPopup());
        EXPECT_TRUE(!*text || driver.Sees(text)) << text;
        // A brace on the screen would be a format placeholder that nobody filled in.
        EXPECT_FALSE(driver.Sees("{"));
        Snap(fmt::format("dialog-{:02}", static_cast<int>(type)));
        // Each dialog is closed before the next one opens, so every check and picture concerns one
        // dialog alone.
        PopupManager::Instance()->CloseAllPopup();
    }
}

} // namespace
