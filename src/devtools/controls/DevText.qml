// Text of a developer tool. It wraps when given a width; `code` sets it small and in fixed pitch.
import QtQuick
import Gostop
import "."

Label {
    property bool code: false

    color: DevStyle.text
    font.family: code ? DevStyle.codeFont : DevStyle.font
    font.pixelSize: code ? DevStyle.smallSize : DevStyle.bodySize
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
}
