import QtQuick
import Gostop
import "../../controls"

SystemView {
    content: scroll.column

    groupViewTemplate: GroupView {
        width: parent.width
        height: lines.y + lines.height
        content: lines
        textName: title

        lineViewTemplate: LineView {
            id: line
            width: parent.width
            height: 124
            content: items

            itemViewTemplate: KeyValueItemView {
                id: item
                width: line.width / 2
                height: line.height
                textKey: key
                textValue: value

                Rectangle { anchors.fill: parent; color: item.colorBG }
                DevText { id: key; x: DevStyle.gap; y: 10; font.pixelSize: DevStyle.smallSize; color: DevStyle.softText }
                DevText {
                    id: value
                    anchors { fill: parent; leftMargin: DevStyle.gap; rightMargin: DevStyle.gap; topMargin: 42 }
                    fontSizeMode: Text.Fit
                    minimumPixelSize: DevStyle.smallSize
                    elide: Text.ElideRight
                }
            }

            Row { id: items }
        }

        DevText { id: title; x: DevStyle.gap; height: 72; color: DevStyle.accentText; font.bold: true }
        Column { id: lines; y: title.height; width: parent.width }
    }

    DevScroll { id: scroll; anchors.fill: parent }
}
