import Gostop
import Theme

BasicPopupForm {
    title: "연결 실패"
    sprite: Theme.sprite("emblem_offline")
    messageLine_1st: "처음 시작할 때에는\n네트워크 연결이 필요합니다."
    messageLine_2nd: "연결 상태를 확인한 뒤\n게임을 다시 실행해 주세요."
    buttonLabel_0: "종료"
}
