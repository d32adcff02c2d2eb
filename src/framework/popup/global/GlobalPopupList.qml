import Gostop

GlobalPopupList {
    networkLoading: "GlobalPopup/NetworkLoadingPopup"
    temporaryError: "GlobalPopup/TemporaryErrorPopup"
    messageBox: "GlobalPopup/MessageBoxPopup"
    centerNotify: "GlobalPopup/CenterNotifyPopup"
    confirmBox: "GlobalPopup/ConfirmBoxPopup"
    resolveConflictPopup: "GlobalPopup/ResolveConflictPopup"
    resolveCompletePopup: "GlobalPopup/ResolveCompletePopup"
    resolveCheckPopup: "GlobalPopup/ResolveCheckPopup"
    connectionFailPopup: "GlobalPopup/ConnectionFailPopup"
    firstConnectionErrorPopup: "GlobalPopup/FirstConnectionErrorPopup"
    appExitPopup: "GlobalPopup/AppExitPopup"
}
