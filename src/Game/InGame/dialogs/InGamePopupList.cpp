/*
 * Opens the table scene's dialogs and passes on the player's answer in one of two ways. Open gives
 * the pressed button to a callback, while Ask wraps such a callback in a task that a coroutine can
 * wait for. A dialog that ends without a button yields NONE, which the tasks built on Ask report
 * as false.
 */
#include "Game/InGame/dialogs/InGamePopupList.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "framework/environment/StorePage.h"
#include "framework/store/UserDefault.h"
#include "framework/tutorial/TutorialPopup.h"
#include "online/FirebaseManager.h"
#include "services/native/NativeManager.h"

REGISTER_COMPONENT(InGamePopupList);

void InGamePopupList::OpenPointLowPopup(const Receiver& receiver) {
    Open(m_pointLowPopup, receiver,
         {ZPH_Environment::isBirch() ? "포인트는 게임 플레이를 통해\n 획득할 수 있습니다."
                                     : "메뉴에서 포인트를 모은 뒤\n다시 시도하세요."});
}

void InGamePopupList::CloseRewardVideoCompletePopup() {
    // Does nothing when the dialog is not open, so it can be called without knowing whether it is
    // still showing.
    if (QQuickItem* dialog = PopupManager::Instance()->CheckExist(m_rewardVideoCompletePopup))
        PopupManager::Instance()->ClosePopup(dialog);
}

void InGamePopupList::OpenMinorPatchPopup() {
    Open(m_minorPatchPopup, [](POPUP_BUTTON_TYPE button, Popup*) {
        Debug::LogVerb("MinorPathPopup {}", button);
        if (button == POPUP_BUTTON_TYPE::OK)
            OpenStorePage();
        return true;
    });
}

void InGamePopupList::OpenEatDeckDetailPopup(bool my) {
    Open(m_eatDeckDetatilPopup, {}, {my ? "MY" : "OTHER"});
}

void InGamePopupList::OpenTutorialPopup() {
    // Saved before the dialog opens, so the flag stays set even if the game is closed halfway
    // through the tutorial.
    UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL, true);
    UserDefault::Save();
    if (auto* tutorial = OpenPopup<TutorialPopup>(m_tutorialPopup, BackKeyType::Wait))
        tutorial->Show({
            .publishEnter =
                [](const std::string& what) { GameData::AppTrackingEventPublisher().PublishIntroTutorialEnter(what); },
            .publishClear = [] { GameData::AppTrackingEventPublisher().PublishIntroTutorialClear(); },
            .gameInit = [] { InGameScene::Instance()->GameInit(); },
        });
}

Host::Task<bool> InGamePopupList::OpenLinkPlayGameServiceFailedPopup(std::string errorCode) {
    // Which button was pressed makes no difference: OK and CANCEL both give true, and NONE alone
    // gives false.
    co_return co_await Ask(m_linkPlayGameServiceFailedPopup, {errorCode}) != POPUP_BUTTON_TYPE::NONE;
}

Host::Task<bool> InGamePopupList::OpenLinkPlayGameServiceInvalidEmailPopup() {
    co_return co_await Ask(m_linkPlayGameServiceInvalidEmailPopup) != POPUP_BUTTON_TYPE::NONE;
}

Host::Task<bool> InGamePopupList::OpenReviewPopup() {
    // Checked before anything is published, so an offline player leaves no "imp" event.
    if (!NativeManager::isNetworkConnected(true))
        co_return false;
    const auto publish = [](const std::string& what) {
        // The user is read anew for each event, so a change of account while the dialog is open
        // shows in the later ones. With nobody signed in, the id is empty.
        const auto& user = FirebaseManager::Instance()->user;
        GameData::AppTrackingEventPublisher().PublishAppReview(what, user ? user->UserId : "");
    };
    publish("imp");
    const POPUP_BUTTON_TYPE button = co_await Ask(m_reviewPopup);
    // CANCEL publishes "skip" and gives false. A dialog that ends without a button also gives
    // false, but leaves "imp" as its last event. OK publishes "progress", sets the flag and gives
    // true.
    if (button == POPUP_BUTTON_TYPE::CANCEL)
        publish("skip");
    if (button != POPUP_BUTTON_TYPE::OK)
        co_return false;
    publish("progress");
    UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_REVIEW_ENABLE, true);
    co_return true;
}

void InGamePopupList::Open(const PopupPrefab& prefab, const Receiver& receiver, const Popup::Params& texts) {
    // If no dialog opens, the receiver is never called; Ask relies on its being dropped in that
    // case.
    if (Popup* popup = OpenPopup(prefab, BackKeyType::Close))
        popup->SetPopup(receiver, texts);
}

// Only the receiver holds the source, so a dialog that goes unanswered, or never opens, ends the wait too.
Host::Task<POPUP_BUTTON_TYPE> InGamePopupList::Ask(PopupPrefab prefab, Popup::Params texts) {
    Host::TaskSource<POPUP_BUTTON_TYPE> source;
    // The task must be taken now, because the source is moved into the receiver below and is not
    // usable here afterwards.
    const Host::Task<POPUP_BUTTON_TYPE> answer = source.GetTask();
    Open(
        prefab,
        [held = std::move(source)](POPUP_BUTTON_TYPE button, Popup*) {
            held.Complete(button);
            return true;
        },
        texts);
    // The wait ends both for a pressed button and for a receiver that was destroyed unused, so
    // IsDone has to be asked before Result. Pressing OK gives OK; a dialog torn down with the
    // scene gives NONE.
    co_await Host::Settled(answer);
    co_return answer.IsDone() ? answer.Result() : POPUP_BUTTON_TYPE::NONE;
}
