// The plate of a notice, over the middle of the floor, with a title across its top edge and its children in a column.
// A question has a watch button, which shows the table for as long as it is held.
import QtQuick
import Gostop
import Theme
import "../.."

Item {
    id: panel

    default property alias content: column.data
    property alias title: titleText.text
    property alias titleLook: titleText.look
    property bool asks: false
    readonly property Item titleLabel: titleText
    readonly property Item face: plate

    x: table.centre.x - width / 2
    y: table.centre.y - height / 2
    width: asks ? table.notice.width : 840
    height: column.y + column.height + 52

    data: [
        TableLayout { id: table; parent: panel.parent },
        NumberAnimation {
            target: panel
            property: "scale"
            running: panel.visible
            from: 0.7
            to: 1
            duration: 220
            easing.type: Easing.OutBack
        },
        DummyGraphic {
            id: plate

            anchors.fill: parent

            // Each rounded shape is drawn into pixels of its own, which a notice would keep for good once shown.
            Loader {
                anchors.fill: parent
                active: panel.visible
                sourceComponent: Item {
                    Rectangle {
                        anchors { fill: parent; margins: -10; bottomMargin: -20 }
                        radius: 40
                        color: Theme.lightDim
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 32
                        border { width: 6; color: Theme.gold }
                        gradient: Gradient {
                            GradientStop { position: 0; color: panel.asks ? Theme.lacquerDark : Qt.darker(Theme.blue, 1.7) }
                            GradientStop { position: 1; color: panel.asks ? Theme.night : Qt.darker(Theme.blue, 3.6) }
                        }

                        Rectangle {
                            anchors { fill: parent; margins: 14 }
                            radius: 20
                            color: "transparent"
                            border { width: 2; color: Theme.goldDark }
                        }
                    }
                }
            }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: titleText.width + 90
                height: 116
                radius: height / 2
                visible: panel.title !== ""
                color: panel.asks ? Theme.lacquer : Theme.blue
                border { width: 6; color: Theme.gold }

                DisplayText { id: titleText; anchors.centerIn: parent; size: 68 }
            }
            Column { id: column; x: 44; y: panel.title ? 88 : 52; width: parent.width - 2 * x; spacing: 28 }
        },
        NotiPopupWatchButton {
            readonly property bool held: pressed

            objectName: "watch"
            caption: words
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -30 }
            width: 400
            height: 88
            visible: panel.asks
            onHeldChanged: panel.parent.ShowBackground(held)

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.green
                border { width: 4; color: Theme.gold }
            }
            Row {
                id: words
                anchors.centerIn: parent
                spacing: 14

                Picture { width: 56; height: 56; source: "Effect/Sprites/eye" }
                BodyText { height: 56; text: "눌러서 판 보기"; color: Theme.cream; font.pixelSize: Theme.smallSize }
            }
        }
    ]
}
