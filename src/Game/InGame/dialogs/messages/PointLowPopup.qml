import Gostop
import Theme

BasicPopupForm {
    title: "포인트 부족"
    sprite: Theme.sprite("emblem_point")
    messageLine_1st: "포인트가 부족합니다."
    messageLine_2nd: "{0}"
    buttonLabel_0: "확인"
}
