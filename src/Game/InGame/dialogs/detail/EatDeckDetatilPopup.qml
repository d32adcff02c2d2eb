import QtQuick
import Gostop
import Theme

EatDeckDetatilPopup {
    id: popup

    myTitleButton: mine
    otherTitleButton: others
    dragHelper: viewport
    viewContent: content
    listItem: [left, centre, right]

    component Tab: Button {
        id: tab

        property alias text: title.text
        property bool shown

        width: 440
        height: 96

        QuickButtonSound {}
        Panel { anchors.fill: parent; look: tab.shown ? "lacquer" : "inset" }
        BodyText {
            id: title
            anchors.centerIn: parent
            color: tab.shown ? Theme.cream : Theme.inkSoft
            font.pixelSize: Theme.largeSize
        }
        Picture { x: 26; y: 24; width: 48; height: 48; visible: tab.shown; source: Theme.sprite("blossom") }
    }

    DialogFrame {
        width: 1050
        padding: 75
        spacing: 16
        title: "먹은 패"
        overlay: CloseButton { onClicked: popup.OBB_OnClickButton(this) }

        Row {
            spacing: 20

            Tab { id: mine; objectName: "myTitle"; text: "내 패"; shown: popup.showsMine }
            Tab { id: others; objectName: "otherTitle"; text: "상대방 패"; shown: !popup.showsMine }
        }
        DragEventHelper {
            id: viewport

            width: centre.width
            height: centre.height
            clip: true

            Item {
                id: content

                width: viewport.width
                height: viewport.height

                DetailListView { id: left }
                DetailListView { id: centre; objectName: "shownCaptures" }
                DetailListView { id: right }
            }
        }
    }
}
