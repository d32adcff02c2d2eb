import QtQuick
import Gostop
import Theme

ResolveCompletePopup {
    resolveLabel: choice
    userInfoUi: record
    okButton: ok

    DialogFrame {
        title: "선택 완료"

        Heading { id: choice; width: parent.width; tags: true }
        UserInfoView { id: record }
        BodyText { width: parent.width; text: "이 기록으로 게임을 이어갑니다." }
        ButtonRow {
            DialogButton { id: ok; objectName: "closeChoice"; text: "확인" }
        }
    }
}
