import Gostop

BasicSmallPopupForm {
    title: "알림"
    messageLine_1st: "{0}"
    buttonLabel_0: "확인"
}
