import QtQuick
import Gostop
import "../../controls"

DataMemberBehaviour {
    width: parent.width
    height: Math.max(name.height, value.height) + DevStyle.gap / 2
    memberNameText: name
    memberValueText: value

    DevText { id: name; width: parent.width * 0.4; code: true; color: DevStyle.softText }
    DevText { id: value; x: parent.width * 0.42; width: parent.width - x - DevStyle.gap; code: true }
}
