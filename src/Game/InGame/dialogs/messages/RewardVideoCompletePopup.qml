import Gostop
import Theme

BasicPopupForm {
    title: "포인트 획득"
    sprite: Theme.sprite("emblem_point")
    messageLine_1st: "{0} 포인트를 받았습니다!"
    buttonLabel_0: "확인"
}
