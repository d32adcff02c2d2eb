import Gostop
import Theme

BasicPopupForm {
    title: "리뷰 남기기"
    sprite: Theme.sprite("emblem_stars")
    messageLine_1st: "게임이 마음에 드시나요?"
    messageLine_2nd: "별점과 리뷰는 큰 힘이 됩니다."
    buttonType_0: PopupButton.CANCEL
    buttonLabel_0: "다음에"
    buttonType_1: PopupButton.OK
    buttonLabel_1: "리뷰 쓰기"
}
