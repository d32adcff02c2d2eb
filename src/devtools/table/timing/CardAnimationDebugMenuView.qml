// The timing editor's frame, and the looks of the rows that it builds.
import QtQuick
import QtQuick.Layouts
import Gostop
import "../../controls"

CardAnimationDebugMenu {
    id: menu

    scrollContent: scroll.column
    saveButton: save
    loadButton: load
    deckBlock: Column { width: scroll.column.width - DevStyle.gap; spacing: 10 }

    editTool: CardAnimationEditTool {
        text: DevText {
            // For a screen 720 wide.
            property int fontSize

            height: Math.max(implicitHeight, DevStyle.controlHeight * fontSize / 30)
            color: fontSize > 30 ? DevStyle.accentText : DevStyle.text
            font.pixelSize: Math.max(DevStyle.smallSize, fontSize * 1.2)
        }
        line: Rectangle { width: parent.width }
        fieldRow: Item {
            property alias caption: label.text
            readonly property Item controls: row

            width: parent.width
            height: DevStyle.controlHeight

            DevText { id: label; height: parent.height; color: DevStyle.softText; font.pixelSize: DevStyle.smallSize }
            Row { id: row; anchors.right: parent.right; spacing: DevStyle.gap / 2 }
        }
        inputField: DevNumberField { width: 150 }
        toggle: DevToggle {}
        dropdown: DevDropdown {}
    }

    DevSurface { anchors.fill: parent }
    DevTitleBar { id: title; title: "카드 연출"; closeButton.onClicked: menu.Close() }
    DevScroll { id: scroll; anchors { fill: parent; topMargin: title.height; bottomMargin: actions.height } }
    DevBar {
        id: actions
        anchors.bottom: parent.bottom

        DevButton { id: load; objectName: "loadTimings"; Layout.fillWidth: true; text: "불러오기" }
        DevButton { id: save; objectName: "saveTimings"; Layout.fillWidth: true; color: DevStyle.accent; text: "저장하기" }
    }
}
