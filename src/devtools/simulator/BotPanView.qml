// The simulator's overlay: the two sides to the right of the table, and the run below it.
import QtQuick
import Gostop
import "../controls"

BotPan {
    id: pan

    // The texts name their own colours, black among them, so their plates are light.
    component Plate: Rectangle { radius: DevStyle.radius; color: DevStyle.text }
    component PlateText: DevText {
        tags: true
        wrapMode: Text.NoWrap
        color: DevStyle.background
        font.pixelSize: DevStyle.smallSize
    }
    component Hint: DevText { color: DevStyle.softText; font.pixelSize: DevStyle.smallSize }
    component Face: Picture { width: 96; height: 1.6 * width }
    component Side: BotDebugInfo {
        width: parent.width
        height: (parent.height - DevStyle.gap) / 2
        debuInfo: level
        debugScore: score
        debugStrategy: strategies

        Plate { anchors.fill: parent }
        Column {
            anchors { fill: parent; margins: DevStyle.gap }
            spacing: DevStyle.gap / 2

            PlateText { id: level; font.bold: true }
            PlateText { id: score; font.bold: true }
            PlateText { id: strategies }
        }
    }

    tableScale: 0.68
    debugInfoList: [mine, others]
    debugMsg: message
    debugState: stateText
    debugTrun: turn
    debugLoop: loop
    debugSeed: dealName
    debugPriority: priority
    sliderDelayInfo: delay

    DevSurface {
        id: beside
        x: pan.width * pan.tableScale
        width: pan.width - x
        height: pan.height * pan.tableScale

        Column {
            anchors { fill: parent; margins: DevStyle.gap; bottomMargin: 0 }
            spacing: DevStyle.gap

            Side { id: others; color: "red" }
            Side { id: mine; color: "blue" }
        }
    }
    DevSurface {
        anchors { fill: parent; topMargin: beside.height }

        Column {
            anchors { fill: parent; margins: DevStyle.gap }
            spacing: DevStyle.gap

            Hint { text: "OTHER's hand" }
            Row {
                height: 154
                width: parent.width
                spacing: 9

                Repeater {
                    model: 10

                    Face { visible: index < pan.otherCardList.length; source: pan.otherCardList[index] ?? "" }
                }
            }
            Row {
                spacing: 2 * DevStyle.gap

                Column {
                    spacing: DevStyle.gap

                    DevText { id: loop; height: 44; font.bold: true }
                    DevText { id: stateText; tags: true; width: message.width; color: DevStyle.accentText }
                    DevText { id: message; code: true; width: 690 }
                    DevText { id: dealName; tags: true; width: message.width; visible: text !== "" }
                    Plate {
                        width: message.width
                        height: 150

                        PlateText { id: turn; x: DevStyle.gap; y: DevStyle.gap; font.pixelSize: DevStyle.bodySize }
                        PlateText { id: delay; anchors { right: slider.right; baseline: turn.baseline } }
                        Rectangle {
                            id: slider
                            anchors { fill: parent; margins: DevStyle.gap; topMargin: 90; bottomMargin: 32 }
                            color: DevStyle.softText

                            Rectangle {
                                width: parent.width * Math.min(pan.sliderDelayView, 1)
                                height: parent.height
                                color: DevStyle.accent
                            }
                        }
                    }
                }
                Column {
                    spacing: DevStyle.gap

                    Hint { text: "Played"; height: 44 }
                    Row {
                        spacing: DevStyle.gap

                        Face { width: 120; source: pan.selectCard }
                        Face { anchors.bottom: parent.bottom; source: pan.prevCard; opacity: 0.6 }
                    }
                    DevText { id: priority; code: true; width: 330 }
                }
            }
        }
    }
}
