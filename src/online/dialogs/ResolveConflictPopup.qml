import QtQuick
import Gostop
import Theme

ResolveConflictPopup {
    component Candidate: Column {
        id: candidate

        property alias name: heading.text
        property alias nameColor: heading.color
        property alias origin: caption.text
        property alias record: record
        property alias button: button
        property string buttonName

        width: 428
        spacing: 14

        Heading { id: heading; width: parent.width; font.pixelSize: Theme.largeSize }
        BodyText { id: caption; width: parent.width; color: Theme.inkSoft; font.pixelSize: Theme.smallSize }
        UserInfoView { id: record; width: parent.width }
        DialogButton {
            id: button
            objectName: candidate.buttonName
            anchors.horizontalCenter: parent.horizontalCenter
            text: "선택"
        }
    }

    localUserInfoUi: local.record
    localButton: local.button
    remoteUserInfoUi: remote.record
    remoteButton: remote.button

    DialogFrame {
        width: 1040
        padding: 82
        title: "기록 선택"

        BodyText { width: parent.width; text: "두 가지 플레이 기록이 있습니다.\n이어서 할 기록을 선택해 주세요." }
        Row {
            spacing: 20

            Candidate {
                id: remote
                name: "이전 플레이 기록"
                nameColor: Theme.lacquerDark
                origin: "계정에 저장된 기록"
                buttonName: "useRemote"
            }
            Candidate { id: local; name: "현재 플레이 기록"; origin: "이 기기의 기록"; buttonName: "useLocal" }
        }
    }
}
