// The opponent's ten slots, overlapping from the left.
import QtQuick
import Gostop

HandDeck {
    objectName: "OtherHand"
    handCardList: children

    component Slot: Item {
        property int place

        x: 42 + (parent.width - 84) * place / 9
        y: parent.height / 2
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
