// The look of one message in a list: an icon and a single line.
import QtQuick
import Gostop
import "."

Rectangle {
    property alias icon: picture.source
    readonly property alias label: caption

    Picture { id: picture; x: DevStyle.gap; anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40 }
    DevText {
        id: caption
        anchors { fill: parent; leftMargin: 40 + 2 * DevStyle.gap; rightMargin: 1.5 * DevStyle.gap }
        code: true
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
