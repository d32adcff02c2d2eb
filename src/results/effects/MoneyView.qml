// The amount of a result, as large as fits. It stands still unless it is told to play.
import QtQuick
import Gostop
import Theme

TMPro_ResultMoney_Anim {
    id: money

    property string look: "gold"
    property int size: 128

    height: size * 1.3
    line: row
    character: DisplayText {
        id: glyph

        property real share
        property real lift
        property real wash: 0

        // Small and large characters stand on one line.
        y: money.size * (1 - share) * 0.85 - lift
        size: money.size * share
        look: money.look

        DisplayText { visible: glyph.wash > 0; opacity: glyph.wash; text: glyph.text; size: glyph.size; look: "white" }
    }

    Row {
        id: row
        anchors.centerIn: parent
        // Each character brings a margin for its outline.
        spacing: -money.size * 0.24
        scale: Math.min(1, money.width / width)
    }
}
