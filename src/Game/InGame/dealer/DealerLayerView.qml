// Both players' panels and every pile, with the cards in flight above them all.
import QtQuick
import Gostop
import ".."
import "../decks"

DealerLayer {
    animationController: controller
    ui: panels

    TableLayout { id: layout }

    DealerUI {
        id: panels

        myPanel: mine
        otherPanel: others

        PlayerPanelView { id: others; area: layout.otherPanel; eatDeckDetailBtn: otherDetail }
        PlayerPanelView { id: mine; area: layout.myPanel; eatDeckDetailBtn: myDetail }
        CapturesButton { id: otherDetail; objectName: "otherCaptures"; area: layout.otherCaptures }
        CapturesButton { id: myDetail; objectName: "myCaptures"; area: layout.myCaptures }
    }

    DealerAnimationController {
        id: controller

        anchors.fill: parent
        mainDeck: drawPile
        subDeck: floor
        otherDeck: otherSide
        myDeck: mySide
        cardSuffleStartPosition: pool
        cardMovingArea: air

        TableRegion { area: layout.otherHand; OtherHandView { id: otherHand; anchors.fill: parent } }
        TableRegion {
            area: layout.otherCaptures

            PlayerDeckView { id: otherSide; objectName: "OtherDeck"; table: layout; isMine: false; handDeck: otherHand }
        }
        TableRegion {
            area: layout.myCaptures

            PlayerDeckView { id: mySide; objectName: "MyDeck"; table: layout; isMine: true; handDeck: myHand }
        }
        TableRegion { area: layout.drawPile; MainDeckView { id: drawPile; anchors.fill: parent } }
        SubDeckView { id: floor; x: layout.centre.x; y: layout.centre.y; cell: layout.floorCell }
        TableRegion { area: layout.myHand; MyHandView { id: myHand; anchors.fill: parent } }

        Item { id: pool; visible: false }
        Item { id: air; anchors.fill: parent }
    }
}
