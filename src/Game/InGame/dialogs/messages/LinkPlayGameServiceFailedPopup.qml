import Gostop
import Theme

BasicPopupForm {
    title: "연동 실패"
    sprite: Theme.sprite("emblem_warning")
    messageLine_1st: "게임 서비스에 연동하지 못했습니다."
    messageLine_2nd: "잠시 후 다시 시도해 주세요."
    messageLine_3rd: "오류 코드: {0}"
    buttonLabel_0: "확인"
}
