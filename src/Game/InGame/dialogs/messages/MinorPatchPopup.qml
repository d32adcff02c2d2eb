import Gostop
import Theme

BasicPopupForm {
    title: "업데이트"
    sprite: Theme.sprite("emblem_update")
    messageLine_1st: "새 버전이 나왔습니다."
    messageLine_2nd: "지금 업데이트하시겠습니까?"
    buttonType_0: PopupButton.CANCEL
    buttonLabel_0: "나중에"
    buttonType_1: PopupButton.OK
    buttonLabel_1: "업데이트"
}
