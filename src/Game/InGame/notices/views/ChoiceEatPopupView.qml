import QtQuick
import Gostop
import Theme

ChoiceEatPopup {
    id: popup

    anchors.fill: parent
    canvasGroup: panel.face
    cards: [first.card, second.card]

    component Choice: Button {
        readonly property NoticeCard card: face

        width: face.width
        height: face.height
        scale: pressed ? Theme.pressedScale : 1

        QuickButtonSound {}
        Rectangle { anchors { fill: parent; margins: -10 } radius: 24; color: Theme.goldLight }
        NoticeCardView { id: face; width: 240 }
    }

    NoticePanel {
        id: panel

        asks: true
        width: 840
        title: "어느 패를 먹을까요?"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 80
            topPadding: 16
            bottomPadding: 24

            Choice { id: first; objectName: "choice1"; onClicked: popup.SelectCard(1) }
            Choice { id: second; objectName: "choice2"; onClicked: popup.SelectCard(2) }
        }
    }
}
