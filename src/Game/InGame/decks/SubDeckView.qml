// The floor's thirteen slots: one for each month and one for a stray bonus card. The item is the centre of the table.
import QtQuick
import Gostop

SubDeck {
    id: floor

    required property size cell

    objectName: "SubDeck"
    deckWidth: 60
    itemSpace: 36
    multiLayout: layouts
    subDeckList: ring.children

    // A slot's cards fan out to the right, so its first card lies a little left of the middle of its cell.
    function placeOf(column: real, row: int): point {
        return Qt.point(column * cell.width - 15, row * cell.height)
    }

    component Slot: AlignedSubDeck {
        property point place

        x: place.x
        y: place.y
    }

    // The eight places around the draw pile fill first. The one at its right keeps clear of the mission panel.
    Item {
        id: ring

        Slot { place: floor.placeOf(-1, -1) }
        Slot { place: floor.placeOf(0, -1) }
        Slot { place: floor.placeOf(1, -1) }
        Slot { place: floor.placeOf(0.88, 0) }
        Slot { place: floor.placeOf(1, 1) }
        Slot { place: floor.placeOf(0, 1) }
        Slot { place: floor.placeOf(-1, 1) }
        Slot { place: floor.placeOf(-1, 0) }
        Slot { place: floor.placeOf(-2, 0) }
        AlignedSubDeck { id: displaced }
        Slot { place: floor.placeOf(-2, -1) }
        Slot { place: floor.placeOf(2, -1) }
        Slot { place: floor.placeOf(-2, 1) }
    }

    // With a mission, its panel sends one slot into the corner.
    MultiLayout {
        id: layouts

        count: 2
        targets: LayoutTarget {
            rectTransform: displaced
            infos: [
                LayoutInfo { anchoredPosition: Qt.vector2d(floor.placeOf(2, 1).x, -floor.cell.height) },
                LayoutInfo { anchoredPosition: Qt.vector2d(floor.placeOf(2, 0).x, 0) }
            ]
        }
    }
}
