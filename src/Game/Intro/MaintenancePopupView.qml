import QtQuick
import Gostop
import Theme

MaintenancePopup {
    id: popup

    readonly property string hours: texts.slice(2).filter(time => time).join(" ~ ")

    buttonList: [quit]

    DialogFrame {
        title: "서비스 점검"

        Picture { anchors.horizontalCenter: parent.horizontalCenter; source: Theme.sprite("emblem_warning") }
        BodyText {
            width: parent.width
            text: popup.texts[0] || "서비스를 점검하고 있습니다."
            font.pixelSize: Theme.largeSize
            maximumLineCount: 10
            elide: Text.ElideRight
        }
        Panel {
            width: parent.width
            height: times.height + 2 * Theme.gap
            visible: date.text !== "" || popup.hours !== ""
            look: "inset"

            Column {
                id: times
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap

                BodyText { id: date; width: parent.width; visible: text !== ""; text: popup.texts[1] ?? "" }
                Heading { width: parent.width; visible: text !== ""; text: popup.hours }
            }
        }
        ButtonRow {
            DialogButton { id: quit; text: "종료" }
        }
    }
}
