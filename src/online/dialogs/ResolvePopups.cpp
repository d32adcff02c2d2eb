/*
 * Each Open arms the answer through WaitForAnswer, then fills the panels and gives the buttons
 * their types, and returns without waiting. The task it returns completes on a later click, when
 * the clicked button's type is turned into the answer.
 */
#include "online/dialogs/ResolvePopups.h"

#include "Game/Data/player/RemoteUserInfo.h"

REGISTER_COMPONENT(ResolveConflictPopup);
REGISTER_COMPONENT(ResolveCheckPopup);
REGISTER_COMPONENT(ResolveCompletePopup);

namespace {

// ByPass matches neither branch and leaves the label's text as it was.
void NameChoice(const Host::Label& label, ResolveConflict resolve) {
    if (resolve == ResolveConflict::UseRemote)
        label.SetText("<color=#64271C>이전 플레이 기록</color>");
    else if (resolve == ResolveConflict::UseLocal)
        label.SetText("<color=#BC2209>현재 플레이 기록</color>");
}

// Has to agree with the types that ResolveConflictPopup::Open gives its buttons: OK on the local
// record, CANCEL on the remote one.
ResolveConflict ChoiceOf(POPUP_BUTTON_TYPE button) {
    switch (button) {
    case POPUP_BUTTON_TYPE::OK: return ResolveConflict::UseLocal;
    case POPUP_BUTTON_TYPE::CANCEL: return ResolveConflict::UseRemote;
    default: return ResolveConflict::ByPass;
    }
}

} // namespace

Host::Task<ResolveConflict> ResolveConflictPopup::Open(const RemoteUserInfo& local, const RemoteUserInfo& remote) {
    // Comes before the panels are touched, as it asserts that no earlier answer is still awaited.
    auto choice = WaitForAnswer(ChoiceOf);
    Debug::LogVerb("local : {}\nremote : {}", local.ToJson(), remote.ToJson());
    m_localUserInfoUi->Refresh(local);
    m_remoteUserInfoUi->Refresh(remote);
    m_localButton->SetButtonType(POPUP_BUTTON_TYPE::OK);
    m_remoteButton->SetButtonType(POPUP_BUTTON_TYPE::CANCEL);
    return choice;
}

Host::Task<POPUP_BUTTON_TYPE> ResolveCheckPopup::Open(ResolveConflict resolve, const RemoteUserInfo& userInfo) {
    auto pressed = WaitForAnswer([](POPUP_BUTTON_TYPE button) { return button; });
    NameChoice(m_resolveLabel, resolve);
    m_userInfoUi->Refresh(userInfo);
    m_okButton->SetButtonType(POPUP_BUTTON_TYPE::OK);
    m_cancelButton->SetButtonType(POPUP_BUTTON_TYPE::CANCEL);
    return pressed;
}

Host::Task<bool> ResolveCompletePopup::Open(ResolveConflict resolve, const RemoteUserInfo& userInfo) {
    // The answer is true whichever button closes the dialog; it tells only that the player has
    // seen it.
    auto closed = WaitForAnswer([](POPUP_BUTTON_TYPE) { return true; });
    NameChoice(m_resolveLabel, resolve);
    m_userInfoUi->Refresh(userInfo);
    m_okButton->SetButtonType(POPUP_BUTTON_TYPE::OK);
    return closed;
}
