import QtQuick
import Gostop
import ".."

NoticeCard {
    id: card

    width: 170
    height: face.height

    CardPicture { id: face; width: card.width; cardIndex: card.cardIndex; missionSprite: card.missionSprite }
}
