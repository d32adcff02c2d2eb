import QtQuick
import Gostop
import "../../controls"

NameItemView {
    id: row

    property string icon
    property color color: DevStyle.control

    width: parent ? parent.width : 0
    height: DevStyle.controlHeight
    textName: caption

    Rectangle { anchors.fill: parent; radius: DevStyle.radius; color: row.pressed ? DevStyle.pressed : row.color }
    Picture { x: 24; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: "DevTools/" + row.icon }
    DevText { id: caption; anchors { fill: parent; leftMargin: 88; rightMargin: 24 } wrapMode: Text.NoWrap; elide: Text.ElideRight }
}
