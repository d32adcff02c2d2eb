// The list of a developer's own deals.
import QtQuick
import Gostop
import "../controls"

TanManager {
    id: manager

    anchors.fill: parent
    visible: false
    listRoot: rows

    tanButton: TanListItem {
        width: parent.width
        height: DevStyle.controlHeight
        tanName: name

        DevText { id: name; anchors.fill: parent }
    }

    DevPanel {
        anchors.fill: parent
        title: "탄 목록"
        closeButton.onClicked: manager.Hide()

        Column { id: rows; width: parent.width }
    }
}
