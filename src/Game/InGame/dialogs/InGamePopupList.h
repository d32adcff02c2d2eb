// The catalogue of the table scene's dialogs. The back key closes each of them but the tutorial.
#pragma once

#include "Game/InGame/SceneInstance.h"
#include "framework/popup/PopupList.h"

class InGamePopupList : public SceneInstance<InGamePopupList, PopupList> {
    Q_OBJECT
    BINDING(QString, changeNicknamePopup)
    BINDING(QString, changeNicknameCompletePopup)
    BINDING(QString, changeNicknameErrorPopup)
    BINDING(QString, copyInvitationCodePopup)
    BINDING(QString, loadFailRewardVideoPopup)
    BINDING(QString, logoutPopup)
    BINDING(QString, rewardVideoCompletePopup)
    BINDING(QString, invalidSuccessPopup)
    BINDING(QString, pointLowPopup)
    BINDING(QString, minorPatchPopup)
    BINDING(QString, myRecordPopup)
    BINDING(QString, linkPlayGameServiceFailedPopup)
    BINDING(QString, linkPlayGameServiceInvalidEmailPopup)
    BINDING(QString, reviewPopup)
    BINDING(QString, eatDeckDetatilPopup)
    BINDING(QString, tutorialPopup)
    BINDING(QString, changeSkinPopup)

public:
    // Without a receiver, any button closes the dialog.
    using Receiver = Popup::OnPopupButtonClick;

    void OpenChangeNicknamePopup(const Receiver& receiver) { Open(m_changeNicknamePopup, receiver); }
    void OpenChangeNicknameCompletePopup(const Receiver& receiver = {}) {
        Open(m_changeNicknameCompletePopup, receiver);
    }
    void OpenChangeNicknameErrorPopup(const Receiver& receiver = {}) { Open(m_changeNicknameErrorPopup, receiver); }
    void OpenCopyInvitationCodePopup(const Receiver& receiver = {}) { Open(m_copyInvitationCodePopup, receiver); }
    void OpenLoadFailRewardVideoPopup(const Receiver& receiver = {}) { Open(m_loadFailRewardVideoPopup, receiver); }
    void OpenLogoutPopup(const Receiver& receiver) { Open(m_logoutPopup, receiver); }
    // Its one text is the number of points granted.
    void OpenRewardVideoCompletePopup(const Receiver& receiver, const Popup::Params& msg) {
        Open(m_rewardVideoCompletePopup, receiver, msg);
    }
    // For a reward that has been undone meanwhile.
    void CloseRewardVideoCompletePopup();
    // The back key reaches the receiver as OK.
    void OpenInvalidSuccessPopup(const Receiver& receiver) { Open(m_invalidSuccessPopup, receiver); }
    void OpenMyRecordPopup(const Receiver& receiver = {}) { Open(m_myRecordPopup, receiver); }
    void OpenChangeSkinPopup(const Receiver& receiver = {}) { Open(m_changeSkinPopup, receiver); }
    void OpenPointLowPopup(const Receiver& receiver = {});
    void OpenMinorPatchPopup();
    void OpenEatDeckDetailPopup(bool my);
    // However the player leaves it, it starts the first game.
    void OpenTutorialPopup();

    // These three complete however their dialog goes; with false if no button was pressed.
    Host::Task<bool> OpenLinkPlayGameServiceFailedPopup(std::string errorCode);
    Host::Task<bool> OpenLinkPlayGameServiceInvalidEmailPopup();
    // Whether the player wants to write a review. Offline, nobody is asked.
    Host::Task<bool> OpenReviewPopup();

private:
    void Open(const PopupPrefab& prefab, const Receiver& receiver, const Popup::Params& texts = {});
    Host::Task<POPUP_BUTTON_TYPE> Ask(PopupPrefab prefab, Popup::Params texts = {});
};
