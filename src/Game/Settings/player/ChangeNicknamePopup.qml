import QtQuick
import Gostop
import Theme

ChangeNicknamePopup {
    buttonList: [cancel, ok]
    inputField: input

    DialogFrame {
        title: "별명 변경"

        Heading { width: parent.width; text: "새 별명을 입력해 주세요." }
        TextField { id: input; objectName: "nicknameInput"; width: parent.width; placeholder: "별명"; maximumLength: 24 }
        BodyText { width: parent.width; text: "한글, 영문, 숫자로 10자까지 쓸 수 있습니다."; color: Theme.inkSoft; font.pixelSize: Theme.smallSize }
        ButtonRow {
            DialogButton { id: cancel; buttonType: PopupButton.CANCEL; text: "취소" }
            DialogButton { id: ok; text: "변경" }
        }
    }
}
