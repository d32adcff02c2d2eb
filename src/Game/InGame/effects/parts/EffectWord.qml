// An effect's word in fat poster letters with a white rim, stamped onto the table.
import QtQuick
import Theme

EffectEntrance {
    id: word

    property string text
    property int size: 190
    property color ink: Theme.vivid.gold

    fromScale: 2.6
    duration: 220

    DisplayText {
        anchors.centerIn: parent
        text: word.text
        size: word.size
        outlineColor: "white"
        outlineWidth: size * 0.12
    }
    DisplayText {
        anchors.centerIn: parent
        text: word.text
        size: word.size
        topColor: Qt.tint(word.ink, "#d0ffffff")
        bottomColor: word.ink
        outlineColor: Qt.darker(word.ink, 5)
        outlineWidth: size * 0.08
    }
}
