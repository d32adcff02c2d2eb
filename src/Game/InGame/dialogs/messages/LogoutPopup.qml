import Gostop
import Theme

BasicPopupForm {
    title: "로그아웃"
    sprite: Theme.sprite("emblem_warning")
    messageLine_1st: "게임 서비스에서 로그아웃되었습니다."
    messageLine_2nd: "게임을 종료합니다. 다시 로그인해 주세요."
    buttonLabel_0: "확인"
}
