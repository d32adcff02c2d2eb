// Cool and plain on purpose: these screens belong to the device, not to the game, and do not wear its theme.
import QtQuick
import Gostop

LocalScreen {
    id: screen

    readonly property var rows: page.rows ?? []
    readonly property bool fillsScreen: rows.length > 0 || !!page.figure
    readonly property color paper: "#f4f6f9"
    readonly property color ink: "#1f2933"
    readonly property color quiet: "#5f6c7b"
    readonly property color rule: "#dce1e8"
    readonly property color accent: "#2c6e8f"
    readonly property int margin: 56

    component Line: Label {
        color: screen.ink
        font.pixelSize: 40
        wrapMode: Text.Wrap
    }

    component Key: Button {
        id: key
        property alias text: caption.text
        property bool isQuiet: false
        width: parent.width
        height: 124

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Qt.darker(key.isQuiet ? screen.rule : screen.accent, key.pressed ? 1.2 : 1)
        }
        Line { id: caption; anchors.centerIn: parent; color: key.isQuiet ? screen.ink : "white"; font.bold: true }
    }

    anchors.fill: parent
    z: 100000

    Overhang {
        Rectangle { anchors.fill: parent; color: "#b0000000" }
    }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Rectangle {
        anchors.centerIn: parent
        width: screen.fillsScreen ? screen.width : 920
        height: screen.fillsScreen ? screen.height : header.height + keys.height + 3 * screen.margin
        radius: screen.fillsScreen ? 0 : 32
        color: screen.paper

        Column {
            id: header
            anchors { top: parent.top; left: parent.left; right: parent.right; margins: screen.margin }
            spacing: 20

            Line { text: "로컬 서비스 · 이 기기에서만 동작합니다"; color: screen.accent; font.pixelSize: 32 }
            Line { width: parent.width; text: screen.page.title ?? ""; font { pixelSize: 60; bold: true } }
            Line { width: parent.width; text: screen.page.message ?? ""; color: screen.quiet; lineHeight: 1.2 }
        }

        Rectangle {
            anchors.centerIn: parent
            visible: !!screen.page.figure
            width: 440
            height: width
            radius: width / 2
            color: "white"
            border { width: 16; color: screen.accent }

            Line {
                anchors.centerIn: parent
                text: screen.page.figure ?? ""
                color: screen.accent
                font { pixelSize: text.length > 1 ? 130 : 220; bold: true }
            }
        }

        ListView {
            anchors { top: header.bottom; bottom: keys.top; left: header.left; right: header.right }
            anchors { topMargin: 32; bottomMargin: 32 }
            visible: count > 0
            clip: true
            spacing: 12
            boundsBehavior: Flickable.StopAtBounds
            model: screen.rows

            delegate: Rectangle {
                required property var modelData
                width: ListView.view.width
                height: 148
                radius: 20
                color: modelData.isMarked ? "white" : "transparent"
                border { width: 3; color: modelData.isMarked ? screen.accent : screen.rule }

                Column {
                    anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.verticalCenter }
                    spacing: 10

                    Line { text: modelData.title; font.bold: true }
                    Line { text: modelData.detail; color: screen.quiet; font.pixelSize: 32 }
                }
                Line {
                    anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                    text: modelData.value
                    color: modelData.isMarked ? screen.accent : screen.quiet
                    font.bold: modelData.isMarked
                }
            }
        }

        Column {
            id: keys
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: screen.margin }
            spacing: 20

            Repeater {
                model: screen.page.choices ?? []

                Key {
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    text: modelData.text
                    isQuiet: screen.fillsScreen
                    onClicked: screen.choose(index)
                }
            }
            Key { objectName: "localClose"; text: "닫기"; isQuiet: !screen.fillsScreen; onClicked: screen.dismiss() }
        }
    }
}
