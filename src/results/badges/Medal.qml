// The face of a badge: a medal with words on it.
import QtQuick
import Gostop
import Theme

Picture {
    property string look
    readonly property alias label: words

    width: 216
    height: width
    source: "Results/medal_" + look

    TaggedText { id: words; anchors.centerIn: parent; color: Theme.cream; font.pixelSize: 38 }
}
