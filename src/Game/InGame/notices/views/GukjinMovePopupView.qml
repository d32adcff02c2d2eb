import QtQuick
import Gostop
import Theme
import ".."

GukjinMovePopup {
    id: popup

    anchors.fill: parent
    canvasGroup: panel.face
    tip: tipText

    NoticePanel {
        id: panel

        asks: true
        title: "국진을 어디에 쓸까요?"

        CardPicture { anchors.horizontalCenter: parent.horizontalCenter; width: 170; cardIndex: 32 }
        NoticeText { id: tipText; text: "열끗이 7장이면 점수가 2배예요!"; color: Theme.vivid.gold }
        ButtonRow {
            NoticeAnswer {
                objectName: "gukjinKeep"
                caption: "열끗"
                note: "그대로 두기"
                onClicked: popup.OnGukjinMove(false)
            }
            NoticeAnswer {
                objectName: "gukjinMove"
                look: "red"
                caption: "쌍피"
                note: "피 2장으로 쓰기"
                onClicked: popup.OnGukjinMove(true)
            }
        }
    }
}
