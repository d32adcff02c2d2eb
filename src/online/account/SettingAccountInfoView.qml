import QtQuick
import Gostop
import Theme

SettingAccountInfo {
    readonly property Item linkButton: link

    width: 880
    height: 140
    labelUserIDTitle: title
    labelUserID: account
    buttonAccountLinkText: caption
    accountLinkOn: link
    accountLinkOff: linked

    Panel { anchors.fill: parent; look: "inset" }
    Column {
        anchors { left: parent.left; right: link.left; leftMargin: Theme.gap; rightMargin: Theme.gap }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        BodyText { id: title; color: Theme.inkSoft; font.pixelSize: Theme.smallSize }
        // A guest's ID is their only handle on the record, so it is never cut short: it takes smaller type where it
        // does not fit, and a second line where even that does not.
        BodyText {
            id: account
            objectName: "accountId"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: whole.advanceWidth <= width ? Theme.smallSize : Theme.captionSize
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2

            TextMetrics {
                id: whole
                font.family: account.font.family
                font.bold: account.font.bold
                font.pixelSize: Theme.smallSize
                text: account.text
            }
        }
    }
    TextButton {
        id: link
        objectName: "accountLink"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 280
        height: 112
        text: caption.text
    }
    Panel {
        id: linked
        anchors { fill: link; margins: 12 }
        look: "green"

        BodyText { id: caption; anchors.centerIn: parent; color: Theme.cream }
    }
}
