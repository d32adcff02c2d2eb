import QtQuick
import Gostop
import Theme

SettingPlayInfo {
    id: info

    height: 196
    nickNameChangeButton: rename
    userNickName: nickname
    userMoney: money.amount
    userPoint: point.amount

    component Holding: Item {
        property alias text: caption.text
        readonly property Item amount: amountLabel

        y: 116
        height: 64

        BodyText { id: caption; height: parent.height; color: Theme.paperDark; font.pixelSize: Theme.smallSize; lineHeight: 1 }
        DisplayText {
            id: amountLabel
            anchors { fill: parent; leftMargin: caption.width + 12 }
            horizontalAlignment: Text.AlignLeft
            size: Theme.largeSize
            outlineColor: Theme.greenDark
        }
    }

    Panel { anchors.fill: parent; look: "green" }
    BodyText {
        id: nickname
        anchors { left: parent.left; right: rename.left; leftMargin: Theme.gap; rightMargin: 12; verticalCenter: rename.verticalCenter }
        horizontalAlignment: Text.AlignLeft
        color: Theme.cream
        font.pixelSize: Theme.headingSize
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
        lineHeight: 1
    }
    TextButton {
        id: rename
        objectName: "nickname"
        anchors { right: parent.right; top: parent.top; margins: 16 }
        width: 280
        height: 100
        look: "pale"
        text: "별명 변경"
    }
    Holding { id: money; x: Theme.gap; width: 520; text: "보유 머니" }
    Holding { id: point; x: rename.x - 20; width: info.width - x - 20; text: "포인트" }
}
