// A word on a coloured tab: a hint on a card, a count or a warning over a pile.
import QtQuick
import Gostop
import Theme
import "../hud"

Rectangle {
    property alias label: word
    property alias text: word.text
    property alias size: word.size
    property alias ink: word.color

    width: Math.max(height, word.implicitWidth + size * 0.55)
    height: Math.round(size * 1.4)
    radius: height * 0.36
    border { width: size * 0.08; color: Theme.cream }

    HudLabel { id: word; anchors.centerIn: parent; color: "white" }
}
