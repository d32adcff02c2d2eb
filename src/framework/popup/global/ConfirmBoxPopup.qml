import Gostop

BasicPopupForm {
    title: "알림"
    messageLine_1st: "{0}"
    buttonType_0: PopupButton.CANCEL
    buttonLabel_0: "취소"
    buttonType_1: PopupButton.OK
    buttonLabel_1: "확인"
}
