// The three app-wide dialogs in which the player settles a conflict between the device's record and the cloud's:
// the choice, a second look at it, and the word that it is done. Open them through GlobalPopup.
#pragma once

#include "framework/log/Debug.h"
#include "framework/popup/Popup.h"
#include "online/RecordResult.h"
#include "online/dialogs/UserInfoUi.h"

#include <optional>

// A dialog that any of its buttons closes with an answer.
template <class Answer>
class AnsweringPopup : public Popup {
protected:
    using Reading = Answer (*)(POPUP_BUTTON_TYPE);

    Host::Task<Answer> WaitForAnswer(Reading answerOf) {
        Debug::Assert(!m_taskCompletionSource, "The dialog is waiting for an answer already");
        SetPopup([this, answerOf](POPUP_BUTTON_TYPE button, Popup*) { return OnButtonClick(answerOf(button)); });
        return m_taskCompletionSource.emplace().GetTask();
    }

private:
    bool OnButtonClick(Answer answer) {
        SetPopup({});
        if (const auto source = std::exchange(m_taskCompletionSource, std::nullopt))
            source->Complete(answer);
        return true;
    }

    std::optional<Host::TaskSource<Answer>> m_taskCompletionSource;
};

class ResolveConflictPopup : public AnsweringPopup<ResolveConflict> {
    Q_OBJECT
    BINDING(UserInfoUi*, localUserInfoUi)
    BINDING(UserInfoUi*, remoteUserInfoUi)
    BINDING(PopupButton*, localButton)
    BINDING(PopupButton*, remoteButton)

public:
    Host::Task<ResolveConflict> Open(const RemoteUserInfo& local, const RemoteUserInfo& remote);

    // There is no way out but to choose.
    void OnClickBackKey() override {}
};

class ResolveCheckPopup : public AnsweringPopup<POPUP_BUTTON_TYPE> {
    Q_OBJECT
    BINDING(UserInfoUi*, userInfoUi)
    BINDING(PopupButton*, okButton)
    BINDING(PopupButton*, cancelButton)
    LABEL(resolveLabel)

public:
    Host::Task<POPUP_BUTTON_TYPE> Open(ResolveConflict resolve, const RemoteUserInfo& userInfo);
    void OnClickBackKey() override { AnswerBackKey({m_cancelButton}); }
};

class ResolveCompletePopup : public AnsweringPopup<bool> {
    Q_OBJECT
    BINDING(UserInfoUi*, userInfoUi)
    BINDING(PopupButton*, okButton)
    LABEL(resolveLabel)

public:
    Host::Task<bool> Open(ResolveConflict resolve, const RemoteUserInfo& userInfo);
    void OnClickBackKey() override { AnswerBackKey({m_okButton}); }
};
