// A card's face in the current skin, outside play. Give it a width.
import QtQuick
import Gostop

InGameSkin_Component {
    id: card

    property int cardIndex
    // The name of its mission mark, if it has one.
    property string missionSprite

    height: width * 1.6
    spriteName: "card_" + cardIndex

    Picture {
        x: -width / 8
        y: -width / 8
        width: card.width * 0.48
        height: width
        visible: card.missionSprite !== ""
        source: card.missionSprite && "SpriteAtlas/Common/UI_Common/" + card.missionSprite
    }
}
