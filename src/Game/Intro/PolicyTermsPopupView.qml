import QtQuick
import Gostop
import Theme

PolicyTermsPopup {
    objectName: "PolicyTermsPopup"
    bgColor: Theme.lightDim
    buttonList: [startOn, startOff]
    gameServiceToggle: terms.toggle
    gameServiceLink: terms.link
    personalInfoToggle: privacy.toggle
    personalInfoLink: privacy.link
    adsInfoToggle: ads.toggle
    adsInfoObj: ads
    allToggle: all
    startButtonOn: startOn
    startButtonOff: startOff

    component Consent: Item {
        id: row

        property string name
        property alias text: box.text
        readonly property alias toggle: box
        readonly property alias link: read

        x: 24
        width: parent.width - x
        height: 96

        CheckBox { id: box; objectName: "agree" + row.name; width: parent.width - (read.visible ? read.width : 0) }
        TextButton {
            id: read
            objectName: "read" + row.name
            anchors.right: parent.right
            width: 140
            height: 96
            look: "pale"
            text: "보기"
            label.font.pixelSize: Theme.smallSize
        }
    }

    DialogFrame {
        title: "약관 동의"
        padding: 84

        Heading { width: parent.width; text: "어서 오세요!" }
        BodyText { width: parent.width; color: Theme.inkSoft; text: "게임을 시작하려면\n아래 약관에 동의해 주세요." }
        Panel {
            width: parent.width
            height: 136
            look: "inset"

            CheckBox {
                id: all
                objectName: "agreeAll"
                anchors { fill: parent; leftMargin: 24 }
                text: "모두 동의합니다"
                label.font.pixelSize: Theme.largeSize
            }
        }
        Column {
            width: parent.width
            spacing: Theme.gap / 2

            Consent { id: terms; name: "Terms"; text: "[필수] 서비스 이용약관" }
            Consent { id: privacy; name: "Privacy"; text: "[필수] 개인정보 수집·이용" }
            Consent { id: ads; name: "Ads"; text: "[선택] 광고성 정보 수신"; link.visible: false }
        }
        ButtonRow {
            DialogButton { id: startOn; objectName: "start"; width: 520; text: "시작하기" }
            DialogButton { id: startOff; width: 520; text: "시작하기"; interactable: false }
        }
    }
}
