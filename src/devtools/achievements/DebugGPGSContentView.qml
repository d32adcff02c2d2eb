// One row for each achievement. Its figures are red or blue, so they lie on a light plate.
import QtQuick
import QtQuick.Layouts
import Gostop
import "../controls"

DebugGPGSContent {
    // The caption of its tab.
    property string title

    width: parent.width
    height: rows.height
    contents: rows

    item: DebugGPGSItem {
        width: parent.width
        height: DevStyle.barHeight
        labelKey: key
        labelValue: value
        button: almost

        Rectangle { anchors.fill: parent; radius: DevStyle.radius; color: DevStyle.bar }
        DevBar {
            DevText { id: key; Layout.fillWidth: true; code: true }
            Rectangle {
                implicitWidth: Math.max(260, value.implicitWidth + DevStyle.gap)
                implicitHeight: 64
                radius: DevStyle.radius
                color: DevStyle.text

                DevText { id: value; anchors.centerIn: parent; tags: true; font.bold: true; wrapMode: Text.NoWrap }
            }
            DevButton { id: almost; objectName: "almostAchieve"; text: "직전으로" }
        }
    }

    Column { id: rows; width: parent.width; spacing: DevStyle.gap / 2 }
}
