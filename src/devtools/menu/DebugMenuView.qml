import QtQuick
import QtQuick.Layouts
import Gostop
import "../controls"
import "email"
import "information"
import "inspector"
import "log"

DebugMenu {
    anchors.fill: parent
    z: DevStyle.menuLayer
    rootObject: panel
    closeButton: titleBar.closeButton
    tabBar: tabs
    actionsPage: actions
    // The tab bar lists them from the last to the first.
    pages: [email, information, inspector, log]

    DefaultDebugMenuSummoner {}

    DevSurface {
        id: panel
        anchors.fill: parent
        z: 1
        visible: false
        color: DevStyle.bar

        DevTitleBar { id: titleBar; title: "Debug Menu"; closeButton.objectName: "closeMenu" }
        ButtonList {
            id: tabs
            anchors { top: titleBar.bottom; left: parent.left; right: parent.right; margins: DevStyle.gap; topMargin: 0 }
            height: DevStyle.controlHeight
            container: tabRow
            actionButtonTemplate: DevButton { isTab: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }

            RowLayout { id: tabRow; anchors.fill: parent; spacing: DevStyle.gap }
        }
        Item {
            anchors { fill: parent; topMargin: tabs.y + tabs.height + DevStyle.gap }

            DebugMenuActionsPage {
                id: actions
                anchors.fill: parent
                buttonList: actionList

                ButtonListView { id: actionList; anchors.fill: parent }
            }
            DebugLogPageView { id: log; anchors.fill: parent; visible: false }
            InspectorPageView { id: inspector; anchors.fill: parent; visible: false }
            InformationPageView { id: information; anchors.fill: parent; visible: false }
            EmailPageView {
                id: email
                anchors.fill: parent
                visible: false
                cloudBuildInfoPage: information.buildInfoPage
                deviceInfoPage: information.deviceInfoPage
            }
        }
    }
}
