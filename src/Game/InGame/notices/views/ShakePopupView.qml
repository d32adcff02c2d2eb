import QtQuick
import Gostop
import Theme

ShakePopup {
    id: popup

    // The player's question; otherwise the notice that somebody has shaken.
    property bool asks: false

    anchors.fill: parent
    canvasGroup: panel.face
    cards: row.cards
    autoClose: !asks

    NoticePanel {
        id: panel

        asks: popup.asks
        title: asks ? "흔들까요?" : "흔들었어요!"

        NoticeCardRow { id: row; shaken: true; topPadding: 12; bottomPadding: 8 }
        NoticeText { visible: !popup.asks; text: "흔든 쪽이 이기면 점수가 2배!" }
        ButtonRow {
            visible: popup.asks

            NoticeAnswer {
                objectName: "shakeNo"
                caption: "그냥 내기"
                note: "패를 보여 주지 않아요"
                onClicked: popup.OnShakePopup(false)
            }
            NoticeAnswer {
                objectName: "shakeYes"
                look: "red"
                caption: "흔들기"
                note: "이기면 점수 2배"
                onClicked: popup.OnShakePopup(true)
            }
        }
    }
}
