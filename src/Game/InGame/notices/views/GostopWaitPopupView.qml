import QtQuick
import Gostop
import Theme

GostopWaitPopup {
    anchors.fill: parent
    canvasGroup: panel.face
    autoClose: true
    desc: descText
    descTag: TMPText_Tag { inputText: "상대방이 스톱하면\n{0}"; tags: ["<size=80><color=" + Theme.blueLight + ">"] }

    NoticePanel {
        id: panel

        title: "고? 스톱?"
        titleLook: "blue"

        NoticeText { id: descText; tags: true }
        ThinkingDots {}
    }
}
