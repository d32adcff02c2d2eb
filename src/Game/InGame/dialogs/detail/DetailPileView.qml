// One capture pile: its name, points and marks, then its cards in rows of ten, the last of which wears the count.
import QtQuick
import Gostop
import Theme
import "../../notices"

EatDeckDetatilPopupPile {
    id: pile

    property string name
    property string bakName
    property int rows: 1
    property bool doubled: false
    property bool gukjinFix: false
    readonly property int perRow: 10
    readonly property size cell: Qt.size(84, 166)

    width: parent.width
    height: 90 + rows * cell.height

    component Mark: Rectangle {
        property alias text: label.text

        width: label.width + 24
        height: 48
        radius: 24
        color: Theme.lacquer
        border { width: 3; color: Theme.goldLight }

        BodyText { id: label; anchors.centerIn: parent; color: Theme.cream; font.pixelSize: Theme.smallSize }
    }

    Panel { anchors.fill: parent; look: "night" }
    BodyText { x: 24; y: 16; height: 52; text: pile.name; color: Theme.gold }
    BodyText {
        x: 120
        y: 16
        height: 52
        wrapMode: Text.NoWrap
        lineHeight: 1
        tags: true
        taggedText: pile.scoreText
        color: Theme.cream
        font.pixelSize: 36
    }
    Row {
        anchors { right: parent.right; rightMargin: 20 }
        y: 18
        spacing: 8

        Mark { visible: pile.doubled; text: "2배"; color: Theme.green }
        Mark { visible: pile.bak; text: pile.bakName }
    }
    Repeater {
        model: pile.cards

        CardPicture {
            x: 22 + index % pile.perRow * pile.cell.width
            y: 78 + Math.floor(index / pile.perRow) * pile.cell.height
            width: 98
            cardIndex: modelData.cardIndex
            missionSprite: modelData.mission ? "ico_mission_on" : ""

            Mark { y: 44; visible: pile.gukjinFix && cardIndex === 32; text: "열"; color: Theme.blue }
            Mark {
                anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                visible: index === pile.cards.length - 1
                text: pile.cardCount
                color: Theme.greenDark
            }
        }
    }
}
