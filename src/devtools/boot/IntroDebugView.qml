import QtQuick
import Gostop
import Theme

IntroDebug {
    anchors.fill: parent
    inGameButton: goToGame

    TextButton {
        id: goToGame
        objectName: "goToGame"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 480 }
        width: 480
        look: "green"
        text: "게임으로 가기"

        QuickButtonSound {}
    }
}
