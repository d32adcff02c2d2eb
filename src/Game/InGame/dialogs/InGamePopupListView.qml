import Gostop

InGamePopupList {
    changeNicknamePopup: "InGamePopup/ChangeNicknamePopup"
    changeNicknameCompletePopup: "InGamePopup/ChangeNicknameCompletePopup"
    changeNicknameErrorPopup: "InGamePopup/ChangeNicknameErrorPopup"
    copyInvitationCodePopup: "InGamePopup/CopyInvitationCodePopup"
    loadFailRewardVideoPopup: "InGamePopup/LoadFailRewardVideoPopup"
    logoutPopup: "InGamePopup/LogoutPopup"
    rewardVideoCompletePopup: "InGamePopup/RewardVideoCompletePopup"
    invalidSuccessPopup: "InGamePopup/InvalidSuccessPopup"
    pointLowPopup: "InGamePopup/PointLowPopup"
    minorPatchPopup: "InGamePopup/MinorPatchPopup"
    myRecordPopup: "InGamePopup/MyRecordPopup"
    linkPlayGameServiceFailedPopup: "InGamePopup/LinkPlayGameServiceFailedPopup"
    linkPlayGameServiceInvalidEmailPopup: "InGamePopup/LinkPlayGameServiceInvalidEmailPopup"
    reviewPopup: "InGamePopup/ReviewPopup"
    eatDeckDetatilPopup: "InGamePopup/EatDeckDetatilPopup"
    tutorialPopup: "InGamePopup/TutorialPopup"
    changeSkinPopup: "InGamePopup/ChangeSkinPopup"
}
