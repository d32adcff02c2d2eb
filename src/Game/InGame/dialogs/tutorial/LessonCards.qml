// Cards side by side; a step smaller than their width makes them overlap.
import QtQuick
import "../../notices"

Row {
    id: row

    property var cards: []
    property real cardWidth: 104
    property real step: cardWidth + 4

    spacing: step - cardWidth

    Repeater { model: row.cards; CardPicture { width: row.cardWidth; cardIndex: modelData } }
}
