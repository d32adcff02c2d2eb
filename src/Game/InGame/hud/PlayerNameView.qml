// Fills a player's panel, and takes its upper left.
import QtQuick
import Gostop

PlayerName {
    playerName: nameLabel
    sun: sunMark
    effectNameChangeTransform: nameLabel

    Picture {
        id: sunMark
        visible: false
        source: "SpriteAtlas/Common/UI_Common/ico_first"
        x: nameLabel.x + Math.min(nameLabel.contentWidth, nameLabel.width) + 10
        anchors.verticalCenter: nameLabel.verticalCenter
        width: 52
        height: 52
    }
    HudLabel {
        id: nameLabel
        x: 24
        y: parent.height / 2 - height
        width: parent.width - 440
        height: 54
        size: 36
    }
}
