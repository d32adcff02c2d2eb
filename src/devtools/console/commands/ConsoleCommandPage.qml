import QtQuick
import Gostop
import "../../controls"

CommandView {
    content: scroll.column
    toPrevTemplate: ConsoleCommandRow { objectName: "commandBack"; icon: "back"; color: DevStyle.bar }
    toNextTemplate: ConsoleCommandRow { objectName: "commandFolder"; icon: "folder" }
    itemViewTemplate: ConsoleCommandRow { objectName: "command"; icon: "command" }

    DevScroll { id: scroll; anchors.fill: parent }
}
