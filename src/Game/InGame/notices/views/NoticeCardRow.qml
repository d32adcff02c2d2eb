// Up to four cards of a month side by side. Shaken ones rattle.
import QtQuick

Row {
    id: row

    property bool shaken: false
    property real cardWidth: 170
    property real swing: 0
    readonly property list<Item> cards: [first, second, third, fourth]

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 18

    NoticeCardView { id: first; width: row.cardWidth; rotation: row.swing }
    NoticeCardView { id: second; width: row.cardWidth; rotation: -row.swing }
    NoticeCardView { id: third; width: row.cardWidth; rotation: row.swing }
    NoticeCardView { id: fourth; width: row.cardWidth; rotation: -row.swing }

    SequentialAnimation on swing {
        running: row.shaken && row.visible
        loops: 5

        NumberAnimation { to: 8; duration: 55 }
        NumberAnimation { to: -8; duration: 110 }
        NumberAnimation { to: 0; duration: 55 }
    }
}
