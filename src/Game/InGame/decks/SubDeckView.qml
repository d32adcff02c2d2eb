// The floor's thirteen slots: one for each month and one for a stray bonus card. The item is the centre of the table.
import QtQuick
import Gostop

SubDeck {
    id: floor

    required property size cell

    objectName: "SubDeck"
    deckWidth: 54
    itemSpace: 36
    multiLayout: layouts
    subDeckList: ring.children

    // A slot's cards fan out to the right, so its first card lies a little left of the middle of its cell.
    function placeOf(column: real, row: int): point {
        return Qt.point(column * cell.width - 20, row * cell.height)
    }

    component Slot: AlignedSubDeck {
        property point place

        x: place.x
        y: place.y
    }
    component Info: LayoutInfo {
        property point place

        anchoredPosition: Qt.vector2d(place.x, -place.y)
    }

    // A ring of eight around the draw pile fills first, then the places to its sides, then the corners.
    Item {
        id: ring

        Slot { place: floor.placeOf(-1, -1) }
        Slot { place: floor.placeOf(0, -1) }
        Slot { place: floor.placeOf(1, -1) }
        Slot { place: floor.placeOf(0.92, 0) } // Close enough to keep clear of the mission panel.
        Slot { place: floor.placeOf(1, 1) }
        Slot { place: floor.placeOf(0, 1) }
        Slot { place: floor.placeOf(-1, 1) }
        Slot { place: floor.placeOf(-1, 0) }
        Slot { place: floor.placeOf(-2, 0) }
        AlignedSubDeck { id: farRight }
        Slot { place: floor.placeOf(-2, -1) }
        Slot { place: floor.placeOf(2, -1) }
        Slot { place: floor.placeOf(-2, 1) }
    }

    // A mission's panel takes the place at the far right, and that slot makes way for it. The slot is seldom in use, so
    // cards rarely jump when a failed mission leaves in mid-game.
    MultiLayout {
        id: layouts

        count: 2
        targets: [
            LayoutTarget {
                rectTransform: farRight
                infos: [Info { place: floor.placeOf(2, 1) }, Info { place: floor.placeOf(2, 0) }]
            }
        ]
    }
}
