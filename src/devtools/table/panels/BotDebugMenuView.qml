// The information view opens with every deal, so it keeps to the opponent's panel and hand until it is unfolded.
import QtQuick
import Gostop
import "../../../Game/InGame"
import "../../../Game/InGame/notices"
import "../../controls"

BotDebugMenu {
    id: menu

    rootSettingInfo: settings
    level: levelInput
    strategy: skillInput
    normalTanIndex: normalInput
    lowTanIndex: lowInput
    applyButton: apply
    rootBotInfo: information
    botInfoDetails: details
    tanType: dealKind
    botInfoValue: summary
    botInfoStrategy: strategies
    botInfoTan: deal

    TableLayout { id: table }

    Item {
        id: information
        anchors.fill: parent

        DevButton {
            objectName: "opponentDetails"
            x: table.otherHand.x
            y: table.otherHand.y
            width: table.otherHand.width
            height: table.otherHand.height
            // Between games the opponent holds no cards, and the box would only hide the table.
            visible: hand.count > 0
            color: DevStyle.background
            onClicked: details.visible = !details.visible

            Row {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: Math.min(2, (parent.width - 2 * x - 64 * hand.count) / Math.max(1, hand.count - 1))

                Repeater { id: hand; model: menu.otherCardList; CardPicture { width: 64; cardIndex: modelData } }
            }
        }
        DevPanel {
            id: details
            y: table.otherCaptures.y
            height: Math.min(implicitHeight, table.myCaptures.y - y)
            visible: false
            title: "봇 디버깅정보"
            closeButton.onClicked: visible = false

            Row {
                spacing: 2 * DevStyle.gap

                Repeater { model: menu.selectCard; CardPicture { width: 100; cardIndex: modelData } }
                Column {
                    spacing: DevStyle.gap

                    DevText { id: summary; font.bold: true }
                    // Its red and blue words need a pale ground.
                    DevText {
                        id: dealKind
                        visible: text !== ""
                        padding: DevStyle.gap / 2
                        tags: true
                        wrapMode: Text.NoWrap
                        color: DevStyle.well

                        Rectangle { anchors.fill: parent; z: -1; radius: DevStyle.radius; color: DevStyle.text }
                    }
                }
            }
            DevText { id: strategies; width: parent.width; code: true }
            DevText { id: deal; width: parent.width; code: true; color: DevStyle.softText }
        }
    }
    DevPanel {
        id: settings
        y: table.otherCaptures.y
        title: "봇 설정"
        closeButton.onClicked: menu.Close()

        DevFormRow { text: "레벨"; DevField { id: levelInput; objectName: "botLevel" } }
        DevFormRow { text: "전략 확률 (%)"; DevField { id: skillInput; objectName: "botStrategy" } }
        DevFormRow { text: "일반 탄 번호"; DevField { id: normalInput; objectName: "normalDeal" } }
        DevFormRow { text: "저레벨 탄 번호"; DevField { id: lowInput; objectName: "lowDeal" } }
        DevButton { id: apply; objectName: "applyBot"; width: parent.width; color: DevStyle.accent; text: "적용" }
    }
}
