import Gostop
import Theme

BasicPopupForm {
    title: "초대 코드"
    sprite: Theme.sprite("emblem_done")
    messageLine_1st: "초대 코드를 복사했습니다."
    messageLine_2nd: "친구에게 붙여넣어 보내 주세요."
    buttonLabel_0: "확인"
}
