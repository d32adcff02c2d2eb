// The player's ten slots, each as high as the whole strip so that a thumb cannot miss it.
import QtQuick
import Gostop

MyHandDeck {
    id: hand

    objectName: "MyHand"
    handCardList: children

    component Slot: CardEvent {
        property int place

        x: 13 + width * (parent.isLeftAligned ? place : 9 - place)
        // Each card covers the right edge of its neighbour, and leaves the month's number in sight.
        z: x
        width: (parent.width - 26) / 10
        height: parent.height
        // From far below, so that the card rises clear of the finger; and from the side, so that it stays on screen.
        cardScalePivot: Qt.vector2d((x - 13) / (9 * width), -1)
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
