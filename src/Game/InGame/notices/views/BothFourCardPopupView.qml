// Both hands' fours of a month: the opponent's above, as across the table, and the player's below.
import QtQuick
import Gostop
import Theme

BothFourCardPopup {
    id: popup

    component Hand: Column {
        property alias caption: captionText.text
        readonly property alias cards: row.cards

        width: parent.width
        spacing: 10

        BodyText { id: captionText; width: parent.width; color: Theme.goldLight; font.pixelSize: Theme.smallSize }
        NoticeCardRow { id: row; cardWidth: 136 }
    }

    anchors.fill: parent
    canvasGroup: panel.face
    otherCards: others.cards
    myCards: mine.cards
    autoClose: true
    autoCloseSecond: 2

    NoticePanel {
        id: panel

        title: "양쪽 총통!"

        Hand { id: others; caption: "상대방" }
        Hand { id: mine; caption: "나" }
        NoticeText { text: "두 사람 모두 총통이에요.\n이번 판은 무승부예요."; font.pixelSize: Theme.bodySize }
    }
}
