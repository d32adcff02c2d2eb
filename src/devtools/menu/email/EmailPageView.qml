import QtQuick
import QtQuick.Layouts
import Gostop
import "../../controls"

EmailPage {
    id: page

    backButton: back
    emailAddressesJson: "DevTools/EmailAddresses"
    sendEmailButton: send
    emailDropdown: recipient
    subjectText: subject
    bodyText: body

    DevSurface { anchors.fill: parent }
    DevBar {
        id: bar

        // The page has no tab, so the menu does not close it.
        DevButton { id: back; objectName: "pageBack"; text: "← Back"; onClicked: page.visible = false }
        Item { Layout.fillWidth: true }
        DevButton { id: send; objectName: "sendEmail"; text: "Send e-mail"; color: DevStyle.accent }
    }
    GridLayout {
        id: form
        anchors { top: bar.bottom; left: parent.left; right: parent.right; margins: DevStyle.gap; topMargin: 0 }
        z: 1
        columns: 2
        rowSpacing: DevStyle.gap
        columnSpacing: DevStyle.gap

        DevText { text: "To"; color: DevStyle.softText }
        DevDropdown { id: recipient; objectName: "recipient"; Layout.fillWidth: true; placeholder: "Chosen in the mail program" }
        DevText { text: "Subject"; color: DevStyle.softText }
        DevField { id: subject; objectName: "subject"; Layout.fillWidth: true }
    }
    Rectangle {
        anchors { top: form.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: DevStyle.gap }
        radius: DevStyle.radius
        color: DevStyle.well

        DevScroll {
            anchors.fill: parent
            DevText { id: body; width: parent.width; code: true }
        }
    }
}
