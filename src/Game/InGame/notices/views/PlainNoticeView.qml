// A notice that always says the same, under a row of cards.
import QtQuick
import Gostop
import ".."

NotiPopupBase {
    id: popup

    property alias title: panel.title
    property alias text: line.text
    property var cards: []
    // The opponent is deciding something.
    property bool waits: false

    anchors.fill: parent
    canvasGroup: panel.face
    autoClose: true
    autoCloseSecond: waits ? 1.2 : 2

    NoticePanel {
        id: panel

        titleLook: popup.waits ? "blue" : "gold"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            Repeater { model: popup.cards; CardPicture { width: 110; cardIndex: modelData } }
        }
        NoticeText { id: line }
        ThinkingDots { visible: popup.waits }
    }
}
