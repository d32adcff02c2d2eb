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
        anchors { left: parent.left; right: link.left; leftMargin: Theme.gap; rightMargin: 12 }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        BodyText { id: title; color: Theme.inkSoft; font.pixelSize: Theme.smallSize }
        BodyText {
            id: account
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: Theme.smallSize
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            elide: Text.ElideMiddle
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
