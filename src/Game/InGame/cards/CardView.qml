// A card at scale 1, which is how large it looks in mid-air. On the floor it lies at 0.65.
import QtQuick
import Gostop

Card {
    id: card

    width: 200
    height: 320
    cardAnimation: motion
    hints: marks
    cardHitEffectAnimator: hit.animator

    Item {
        id: body
        anchors.fill: parent

        // A card that is turned over is seen mirrored; this keeps the light coming from the upper left.
        Item {
            anchors.fill: parent
            transform: Scale { origin.x: card.width / 2; xScale: motion.isBack ? -1 : 1 }

            // The draw pile casts one shadow for all its cards, whose own would add up to black.
            Picture { id: shade; x: -12; y: -12; source: "Table/card_shadow"; detail: 0.5; visible: !(card.parent instanceof MainDeck) }
            // One picture turns from the back to the face, since a card never shows both.
            InGameSkin_Component {
                id: face
                anchors.fill: parent
                detail: 0.65
                spriteName: motion.isBack ? "card_62" : card.faceSprite
            }
        }
        CardHintsView { id: marks; anchors.fill: parent }
        CardHitView { id: hit; anchors.fill: parent }
    }
    CardAnimation { id: motion; container: body; picture: face; shadow: shade; hints: marks }
}
