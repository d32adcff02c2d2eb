// The player's ten slots, each as high as the whole strip so that a thumb cannot miss it.
import QtQuick
import Gostop

MyHandDeck {
    id: hand

    objectName: "MyHand"
    handCardList: children

    component Slot: CardEvent {
        property int place

        x: 5 + width * (parent.isLeftAligned ? place : 9 - place)
        width: (parent.width - 10) / 10
        height: parent.height
        // From far below, so that the card rises clear of the finger; and from the side, so that it stays on screen.
        cardScalePivot: Qt.vector2d((x + width / 2) / parent.width, -0.85)
    }

    Slot { place: 0 }
    Slot { place: 1 }
    Slot { place: 2 }
    Slot { place: 3 }
    Slot { place: 4 }
    Slot { place: 5 }
    Slot { place: 6 }
    Slot { place: 7 }
    Slot { place: 8 }
    Slot { place: 9 }
}
