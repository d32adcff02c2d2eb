// It lies between the title and the boot's own buttons.
import QtQuick
import QtQuick.Layouts
import Gostop
import "../controls"

IntroDebug {
    anchors.fill: parent
    signInWithEmailPassword: create
    loginWithEmailPassword: login
    inGameButton: goToGame
    emailInput: email
    passInput: password
    userInfoText: account

    DevSurface {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 460 }
        width: 960
        height: form.height + 3 * DevStyle.gap
        radius: 2 * DevStyle.radius

        GridLayout {
            id: form
            anchors.centerIn: parent
            width: parent.width - 3 * DevStyle.gap
            columns: 2
            columnSpacing: DevStyle.gap
            rowSpacing: DevStyle.gap

            DevText {
                id: account
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredHeight: 4 * DevStyle.smallSize
                code: true
                color: DevStyle.accentText
                verticalAlignment: Text.AlignTop
                text: "로그인한 계정이 없습니다."
            }
            DevField {
                id: email
                objectName: "email"
                Layout.fillWidth: true
                Layout.preferredHeight: DevStyle.controlHeight
                placeholder: "이메일"
                KeyNavigation.tab: password
            }
            DevButton { id: create; objectName: "createAccount"; Layout.preferredWidth: 280; text: "계정 만들기" }
            DevField {
                id: password
                objectName: "password"
                Layout.fillWidth: true
                Layout.preferredHeight: DevStyle.controlHeight
                placeholder: "비밀번호"
                echoMode: TextInput.Password
            }
            DevButton { id: login; objectName: "emailLogin"; Layout.preferredWidth: 280; text: "로그인" }
            DevButton {
                id: goToGame
                objectName: "goToGame"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                color: DevStyle.accent
                text: "게임으로 가기"
            }
        }
    }
}
