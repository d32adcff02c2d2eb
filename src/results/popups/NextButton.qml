// Goes on to the next game without buying anything.
import QtQuick

ResultButton {
    objectName: "resultNext"
    anchors.horizontalCenter: parent.horizontalCenter
    width: 600
    text: "다음 판"
}
