import Gostop
import Theme

BasicPopupForm {
    title: "연결 실패"
    sprite: Theme.sprite("emblem_offline")
    messageLine_1st: "네트워크에 연결할 수 없습니다."
    messageLine_2nd: "연결 상태를 확인한 뒤\n다시 시도해 주세요."
    buttonLabel_0: "확인"
}
