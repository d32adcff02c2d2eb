import Gostop
import Theme

BasicPopupForm {
    title: "연동 실패"
    sprite: Theme.sprite("emblem_warning")
    messageLine_1st: "이 계정의 이메일은 사용할 수 없습니다."
    messageLine_2nd: "계정을 확인한 뒤 다시 시도해 주세요."
    buttonLabel_0: "확인"
}
