// The cards of a combination, springing open like a fan.
import QtQuick
import "../../notices"

Repeater {
    id: fan

    required property var cards
    property real cardWidth: 160

    model: cards

    EffectEntrance {
        required property int index
        required property int modelData
        readonly property real place: index - (fan.count - 1) / 2

        x: fan.x + place * fan.cardWidth * 1.08
        y: fan.y + place * place * 18
        rotation: place * 12
        delay: index * 70
        from: Qt.point(-place * fan.cardWidth, 120)

        CardPicture { anchors.centerIn: parent; width: fan.cardWidth; cardIndex: modelData }
    }
}
