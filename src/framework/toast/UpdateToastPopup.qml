import QtQuick
import Gostop
import Theme

UpdateToastPopup {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 1000
    height: 134
    updateButton: install

    DummyGraphic { anchors.fill: parent }
    Panel { anchors.fill: parent; look: "green" }
    BodyText {
        anchors { left: parent.left; leftMargin: 48; verticalCenter: parent.verticalCenter }
        text: "새 버전을 모두 내려받았습니다."
        color: Theme.cream
    }
    TextButton {
        id: install
        objectName: "update"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter; verticalCenterOffset: 2 }
        width: 260
        height: 104
        text: "업데이트"
    }
}
