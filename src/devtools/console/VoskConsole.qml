import QtQuick
import QtQuick.Layouts
import Gostop
import "../controls"
import "commands"
import "log"
import "system"

Console {
    id: developerConsole

    component Tab: DevButton {
        required property Item page

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        isTab: true
        interactable: pages.shown !== page
        onClicked: { pages.shown = page; developerConsole.PlayButtonSound() }
    }

    anchors.fill: parent
    z: DevStyle.consoleLayer
    root: panel
    animRoot: safeArea
    closeButton: titleBar.closeButton
    consoleView: log
    commandView: commands
    systemView: system

    DevSurface {
        id: panel
        anchors.fill: parent
        visible: false

        SafeArea {
            id: safeArea

            DevTitleBar { id: titleBar; height: tabs.y + tabs.height; title: "Console"; closeButton.objectName: "closeConsole" }
            DevBar {
                id: tabs
                y: DevStyle.barHeight - DevStyle.gap

                Tab { objectName: "consoleLog"; text: "Log"; page: log }
                Tab { objectName: "consoleCommands"; text: "Commands"; page: commands }
                Tab { objectName: "consoleSystem"; text: "System"; page: system }
            }
            Item {
                id: pages

                property Item shown: log

                anchors { fill: parent; topMargin: titleBar.height }

                ConsoleLogPage { id: log; anchors.fill: parent; visible: pages.shown === log }
                ConsoleCommandPage { id: commands; anchors.fill: parent; visible: pages.shown === commands }
                ConsoleSystemPage { id: system; anchors.fill: parent; visible: pages.shown === system }
            }
        }
    }
}
