// An offer to multiply the next game's stake.
import QtQuick
import Gostop
import Theme
import "../badges"

ResultPopupMultipleButton {
    id: offer

    required property ResultPopup_Win popup
    property alias lead: leadLabel.text
    property alias action: buttons.action

    height: 290
    nextGameMulCost: buttons.cost
    multipleSprite: [step]
    buttonAd: buttons.adButton
    freeCount: freeTag
    multipleFreeCountText: freeLabel

    Panel { anchors.fill: parent; look: "inset" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6

        BodyText { id: leadLabel; height: step.height; font.pixelSize: Theme.headingSize }
        Picture { id: step; width: 216; height: 126 }
    }
    OfferButtons { id: buttons; onPaid: offer.popup.OnMoney(); onWatched: offer.popup.OnVideo() }
    Rectangle {
        id: freeTag
        x: buttons.x + buttons.pointButton.width - width + 10
        y: buttons.y - 14
        width: freeLabel.width + 32
        height: 48
        radius: 24
        color: Theme.paperLight
        border { width: 3; color: Theme.gold }

        TaggedText { id: freeLabel; anchors.centerIn: parent; font.pixelSize: Theme.captionSize }
    }
}
