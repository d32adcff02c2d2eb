// The draw pile, on a ring woven into the felt.
import QtQuick
import Gostop
import Theme

MainDeck {
    objectName: "MainDeck"
    cardSpaceX: -0.16
    cardSpaceY: 0.26
    reveseCardPosition: Qt.vector3d(0, 50, 0)
    alignShadow: tidyShadow
    freeShadow: looseShadow

    component Shadow: Rectangle {
        anchors { centerIn: parent; horizontalCenterOffset: 5; verticalCenterOffset: 6 }
        color: "#40000000"
    }

    Rectangle { anchors.fill: parent; radius: 18; color: "#22000000"; border { width: 3; color: Qt.alpha(Theme.gold, 0.3) } }
    Shadow { id: tidyShadow; width: 140; height: 216; radius: 14 }
    Shadow { id: looseShadow; width: 160; height: 226; radius: 44 }
}
