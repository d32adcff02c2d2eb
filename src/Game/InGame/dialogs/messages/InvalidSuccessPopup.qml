import Gostop
import Theme

BasicPopupForm {
    title: "무효 성공"
    sprite: Theme.sprite("emblem_done")
    messageLine_1st: "이번 판을 무효로 했습니다."
    messageLine_2nd: "잃은 돈을 돌려받았습니다."
    buttonLabel_0: "확인"
}
