import QtQuick
import QtQuick.Layouts
import Gostop
import "../../controls"

InformationPage {
    buttonText: "Info"
    backButton: back
    buildInfoButton: buildTab
    deviceInfoButton: deviceTab
    buildInfoPage: build
    deviceInfoPage: device

    DevSurface { anchors.fill: parent }
    DevBar {
        id: bar

        DevButton { id: back; objectName: "pageBack"; text: "← Back" }
        DevButton { id: buildTab; objectName: "buildInfo"; Layout.fillWidth: true; isTab: true; text: "Build" }
        DevButton { id: deviceTab; objectName: "deviceInfo"; Layout.fillWidth: true; isTab: true; text: "Device" }
    }
    CloudBuildInfoPage {
        id: build
        anchors { fill: parent; topMargin: bar.height }
        visible: false
        container: buildRows.column
        seperator: Rectangle { width: parent.width; height: 2; color: DevStyle.control }
        elementTemplate: InfoElement {
            width: parent.width
            height: Math.max(valueText.height, titleText.height) + 2 * DevStyle.gap
            title: titleText
            value: valueText

            DevText { id: titleText; x: DevStyle.gap; y: DevStyle.gap; width: parent.width * 0.46; color: DevStyle.softText }
            DevText { id: valueText; x: parent.width / 2; y: titleText.y; width: x - DevStyle.gap; text: "–" }
        }

        DevScroll { id: buildRows; anchors.fill: parent }
    }
    DeviceInfoPage {
        id: device
        anchors.fill: build
        visible: false
        container: deviceRows.column
        seperator: build.seperator
        elementTemplate: build.elementTemplate

        DevScroll { id: deviceRows; anchors.fill: parent }
    }
}
