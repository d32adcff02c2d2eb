import QtQuick
import Gostop
import Theme

GostopPopup {
    id: popup

    anchors.fill: parent
    canvasGroup: panel.face
    desc: descText
    goText: go.captionLabel
    allinNoti: allIn
    descTag: TMPText_Tag { inputText: "지금 스톱하면\n{0}"; tags: ["<size=88><color=" + Theme.vivid.gold + ">"] }
    goTextTag: TMPText_Tag { inputText: "{0}고"; tags: [""] }

    NoticePanel {
        id: panel

        asks: true
        title: "고? 스톱?"

        NoticeText { id: descText; tags: true }
        DisplayText {
            id: allIn
            anchors.horizontalCenter: parent.horizontalCenter
            text: "상대방 올인!"
            look: "red"
            size: 64
        }
        ButtonRow {
            NoticeAnswer { id: go; objectName: "go"; note: "점수를 더 키워요"; onClicked: popup.OnGostopPopup(true) }
            NoticeAnswer {
                objectName: "stop"
                look: "red"
                caption: "스톱"
                note: "이대로 이겨요"
                onClicked: popup.OnGostopPopup(false)
            }
        }
    }
}
