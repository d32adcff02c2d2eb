// A flat button, as wide as its caption unless given a width. Bind it as Host::Button*.
import QtQuick
import Gostop
import "."

Button {
    id: button

    property alias text: caption.text
    readonly property alias label: caption
    property color color: DevStyle.control
    // A tab, which cannot be pressed while it is the chosen one, lights up instead of fading.
    property bool isTab: false
    // The console leaves taps on a developer tool to the tool.
    readonly property bool isDeveloperTool: true

    implicitWidth: Math.max(caption.implicitWidth, implicitHeight)
    implicitHeight: DevStyle.controlHeight
    opacity: interactable || isTab ? 1 : 0.35

    Rectangle {
        anchors.fill: parent
        radius: DevStyle.radius
        color: button.pressed ? DevStyle.pressed : button.isTab && !button.interactable ? DevStyle.accent : button.color
    }
    DevText {
        id: caption
        anchors.fill: parent
        leftPadding: 1.5 * DevStyle.gap
        rightPadding: 1.5 * DevStyle.gap
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
