import QtQuick
import QtQuick.Layouts
import Gostop
import "../../controls"

ConsoleView {
    id: page

    component Filter: Console_LogFilterButton {
        id: filter

        Layout.fillWidth: true
        implicitHeight: DevStyle.controlHeight
        textCount: count

        Rectangle { anchors.fill: parent; radius: DevStyle.radius; color: filter.background }
        Row {
            anchors.centerIn: parent
            spacing: DevStyle.gap

            Picture { width: 48; height: 48; source: filter.icon }
            DevText { id: count; height: 48 }
        }
    }

    logListView: list
    inputSearchingFilter: search
    logFilterBtnLogType: logs
    logFilterBtnWarnType: warnings
    logFilterBtnErrorType: errors
    stacktrace: details

    DevBar {
        id: filters

        Filter { id: logs; objectName: "filterLogs" }
        Filter { id: warnings; objectName: "filterWarnings" }
        Filter { id: errors; objectName: "filterErrors" }
    }
    DevBar {
        id: tools
        y: filters.height - DevStyle.gap

        DevField { id: search; objectName: "search"; Layout.fillWidth: true; placeholder: "Search"; onEditingFinished: page.OnSearchingText() }
        DevButton { objectName: "clearConsole"; text: "Clear"; onClicked: page.LogClear() }
        DevButton { objectName: "shareConsole"; text: "Copy all"; onClicked: page.OnShare() }
    }
    ConsoleListView {
        id: list
        anchors { fill: parent; topMargin: tools.y + tools.height }
        viewport: scroll
        rowTemplate: ConsoleListItemView {
            id: row
            objectName: "consoleEntry"
            textCondition: line.label

            DevLogLine { id: line; anchors.fill: parent; color: row.background; icon: row.icon }
        }

        DevScroll { id: scroll; objectName: "consoleScroll"; anchors.fill: parent; padding: 0 }
    }

    DevSurface { id: dim; anchors.fill: parent; color: DevStyle.dim }
    StacktraceView {
        id: details
        anchors.centerIn: parent
        width: parent.width - 4 * DevStyle.gap
        height: parent.height * 0.7
        dimmed: dim
        copyButton: copy
        closeButton: close
        condition: heading.label
        stackTrace: trace

        Rectangle { anchors { fill: parent; margins: -2 } color: DevStyle.background; border { width: 2; color: DevStyle.line } }
        DevLogLine { id: heading; width: parent.width; height: DevStyle.controlHeight; color: DevStyle.bar; icon: details.icon }
        DevScroll {
            anchors { fill: parent; topMargin: heading.height; bottomMargin: DevStyle.barHeight }
            DevText { id: trace; width: parent.width; code: true }
        }
        DevBar {
            anchors.bottom: parent.bottom

            DevButton { id: copy; objectName: "copyEntry"; Layout.fillWidth: true; text: "Copy"; color: DevStyle.accent }
            DevButton { id: close; objectName: "closeEntry"; Layout.fillWidth: true; text: "Close" }
        }
    }
}
