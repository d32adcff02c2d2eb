import QtQuick
import "../../controls"

DevText {
    width: parent.width
    height: 72
    color: DevStyle.accentText
    font.bold: true
}
