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

    BodyText { id: words; anchors.centerIn: parent; tags: true; color: Theme.cream; font.pixelSize: 38; lineHeight: 1 }
}
