import Gostop
import Theme

BasicPopupForm {
    title: "별명 변경"
    sprite: Theme.sprite("emblem_done")
    messageLine_1st: "별명을 바꿨습니다."
    buttonLabel_0: "확인"
}
