import QtQuick
import QtQuick.Layouts
import Gostop
import "../../controls"

DebugLogPage {
    id: page

    component Filter: DevButton {
        property alias icon: picture.source

        implicitWidth: 140

        Picture { id: picture; anchors.centerIn: parent; width: 52; height: 52 }
    }

    buttonText: "Log"
    backButton: back
    infoIcon: "DevTools/log"
    warningIcon: "DevTools/warning"
    errorIcon: "DevTools/error"
    scrollRect: list
    clearButton: clear
    toggleInfoButton: info
    toggleWarningsButton: warnings
    toggleErrorButton: errors
    stackTraceContainer: details
    stackTraceBackButton: detailsBack
    stackTraceText: trace
    stackTraceLogText: message
    emailStackTraceButton: email

    DevSurface { anchors.fill: parent }
    DevBar {
        id: bar

        DevButton { id: back; objectName: "pageBack"; text: "← Back" }
        DevButton { id: clear; objectName: "clearLog"; text: "Clear" }
        Item { Layout.fillWidth: true }
        Filter { id: info; objectName: "toggleInfo"; icon: page.infoIcon }
        Filter { id: warnings; objectName: "toggleWarnings"; icon: page.warningIcon }
        Filter { id: errors; objectName: "toggleErrors"; icon: page.errorIcon }
    }
    VirtualList {
        id: list
        anchors { fill: parent; topMargin: bar.height }
        viewport: scroll
        rowTemplate: LogEntryElement {
            id: row
            objectName: "logEntry"
            text: line.label

            DevLogLine { id: line; anchors.fill: parent; color: row.background; icon: row.icon; label.color: DevStyle.well }
        }

        DevScroll { id: scroll; anchors.fill: parent; padding: 0 }
    }
    DevSurface {
        id: details
        anchors.fill: parent

        DevBar {
            DevButton { id: detailsBack; objectName: "stackTraceBack"; text: "← Back" }
            Item { Layout.fillWidth: true }
            DevButton { id: email; objectName: "emailStackTrace"; text: "E-mail"; color: DevStyle.accent }
        }
        DevScroll {
            anchors { fill: parent; topMargin: bar.height }
            spacing: DevStyle.gap

            DevText { text: "Message"; color: DevStyle.accentText }
            DevText { id: message; width: parent.width; code: true }
            DevText { text: trace.text ? "Stack trace" : "No stack trace"; color: DevStyle.accentText }
            DevText { id: trace; width: parent.width; code: true; color: DevStyle.softText }
        }
    }
}
