import QtQuick
import Gostop
import Theme

ResolveCheckPopup {
    resolveLabel: choice
    userInfoUi: record
    okButton: ok
    cancelButton: cancel

    DialogFrame {
        title: "기록 확인"

        Heading { id: choice; width: parent.width; tags: true }
        UserInfoView { id: record }
        BodyText { width: parent.width; text: "이 기록으로 계속할까요?\n선택하지 않은 기록은 사라집니다." }
        ButtonRow {
            DialogButton { id: cancel; objectName: "cancelChoice"; text: "다시 선택" }
            DialogButton { id: ok; objectName: "confirmChoice"; text: "확인" }
        }
    }
}
