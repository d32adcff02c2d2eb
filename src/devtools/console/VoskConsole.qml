import QtQuick
import Gostop
import "../controls"
import "commands"

Console {
    anchors.fill: parent
    z: DevStyle.consoleLayer
    root: panel
    animRoot: panel
    closeButton: titleBar.closeButton
    commandView: commands

    DevSurface {
        id: panel
        anchors.fill: parent
        visible: false

        DevTitleBar { id: titleBar; title: "Console"; closeButton.objectName: "closeConsole" }
        ConsoleCommandPage { id: commands; anchors { fill: parent; topMargin: titleBar.height } }
    }
}
