import Gostop
import Theme

BasicPopupForm {
    title: "필수 업데이트"
    sprite: Theme.sprite("emblem_update")
    messageLine_1st: "새 버전이 나왔습니다."
    messageLine_2nd: "게임을 계속하려면\n업데이트가 필요합니다."
    buttonType_0: PopupButton.CANCEL
    buttonLabel_0: "종료"
    buttonType_1: PopupButton.OK
    buttonLabel_1: "업데이트"
}
