import QtQuick
import Gostop
import Theme

ChoiceFourCardPopup {
    id: popup

    // The player's question; otherwise a notice, by default about the opponent's hand.
    property bool asks: false
    property string title: asks ? "총통!" : "상대방 총통!"
    property string text: asks ? "같은 달 네 장이 모두 들어왔어요." : "상대방이 같은 달 네 장을 모두 가졌어요."

    anchors.fill: parent
    canvasGroup: panel.face
    cards: row.cards
    autoClose: !asks
    autoCloseSecond: 2

    NoticePanel {
        id: panel

        asks: popup.asks
        title: popup.title

        NoticeCardRow { id: row }
        NoticeText {
            text: popup.text
            font.pixelSize: popup.asks ? Theme.largeSize : Theme.bodySize
        }
        ButtonRow {
            visible: popup.asks

            NoticeAnswer {
                objectName: "fourCardGo"
                caption: "계속하기"
                note: "더 큰 점수에 도전"
                onClicked: popup.OnChoiceFourCard(true)
            }
            NoticeAnswer {
                objectName: "fourCardStop"
                look: "red"
                caption: "끝내기"
                note: "7점으로 바로 승리"
                onClicked: popup.OnChoiceFourCard(false)
            }
        }
    }
}
