import QtQuick
import "../../controls"

Rectangle {
    width: parent.width
    height: 2
    color: DevStyle.line
}
