import Gostop
import Theme

BasicPopupForm {
    title: "광고 보기"
    sprite: Theme.sprite("emblem_warning")
    messageLine_1st: "광고를 끝까지 재생하지 못했습니다."
    messageLine_2nd: "잠시 후 다시 시도해 주세요."
    buttonLabel_0: "확인"
}
