// An opaque ground that keeps taps and the wheel from what lies beneath.
import QtQuick
import "."

Rectangle {
    color: DevStyle.background

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
