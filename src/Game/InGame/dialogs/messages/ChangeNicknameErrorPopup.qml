import Gostop
import Theme

BasicPopupForm {
    title: "별명 변경"
    sprite: Theme.sprite("emblem_warning")
    messageLine_1st: "사용할 수 없는 별명입니다."
    messageLine_2nd: "다른 별명을 입력해 주세요."
    buttonLabel_0: "확인"
}
