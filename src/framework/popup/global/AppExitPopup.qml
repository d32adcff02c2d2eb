import Gostop

BasicProjectSkinForm {
    title: "게임 종료"
    spriteName: "logo"
    messageLine_1st: "게임을 종료하시겠습니까?"
    buttonType_0: PopupButton.CANCEL
    buttonLabel_0: "취소"
    buttonType_1: PopupButton.OK
    buttonLabel_1: "종료"
}
