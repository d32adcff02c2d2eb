// One tray of a side's captures. The pile's own item is the point where its first card lies.
import QtQuick
import Gostop
import Theme
import ".."
import "../cards"
import "../hud"

TableRegion {
    id: tray

    property alias pile: cards
    property alias title: watermark.text
    property bool showsGukjinFix: false
    // The width of all the side's trays together, which is nearly the screen's.
    required property real rowWidth
    // How far the tray's last card stays from its right end.
    property real reserve: 0

    Rectangle { anchors.fill: parent; radius: 14; color: "#33000000"; border { width: 2; color: "#1affffff" } }
    HudLabel { id: watermark; x: 24; height: parent.height; size: 44; opacity: 0.32; visible: !badge.visible }

    AlignedEatDeck {
        id: cards

        objectName: tray.title
        x: 52
        y: tray.height / 2
        deckWidth: tray.width - 2 * x - tray.reserve
        itemSpace: 48
        reach: tray.rowWidth - tray.x - x - 40
        cardCount: badge
        cardCountText: count.label
        gukjinFix: fixMark

        Item {
            id: badge
            z: 1
            visible: false

            Tag { id: count; x: 49 - width; y: tray.height / 2 - height - 2; size: 30; color: Theme.night }
        }
        Item {
            id: fixMark
            z: 1
            visible: tray.showsGukjinFix

            Tag { x: -26; y: -height / 2; size: Theme.captionSize; text: "고정"; color: Theme.blue }
        }
    }
}
