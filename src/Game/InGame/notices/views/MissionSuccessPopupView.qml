import QtQuick
import Gostop
import Theme

MissionSuccessPopup {
    anchors.fill: parent
    canvasGroup: panel.face
    autoClose: true
    title: panel.titleLabel
    body: bodyText
    bodyTag: TMPText_Tag {
        inputText: "{0}{1}"
        tags: ["<color=" + Theme.vivid.gold + ">", "<color=" + Theme.blueLight + ">"]
    }

    NoticePanel {
        id: panel

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 170
            height: 170
            source: "SpriteAtlas/Common/UI_Common/ico_mission_on"
        }
        NoticeText { id: bodyText; tags: true; font.pixelSize: 80; lineHeight: 1 }
    }
}
