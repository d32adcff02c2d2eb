import Gostop
import Theme

BasicPopupForm {
    title: "오류"
    sprite: Theme.sprite("emblem_warning")
    messageLine_1st: "일시적인 오류가 발생했습니다."
    messageLine_2nd: "잠시 후 다시 시도해 주세요."
    messageLine_3rd: "{0}"
    buttonLabel_0: "확인"
}
