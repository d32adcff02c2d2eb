// An opaque ground that keeps taps and the wheel from what lies beneath.
import QtQuick
import "."

Rectangle {
    color: DevStyle.background
    // The console leaves taps on a developer tool to the tool.
    readonly property bool isDeveloperTool: true

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
