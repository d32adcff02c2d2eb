// The simulator's control panel.
import QtQuick
import Gostop
import "../controls"

BotCheatController {
    id: controller

    component Caption: DevText { width: 300; height: DevStyle.controlHeight }
    component Hint: DevText { width: 2 * 300; color: DevStyle.softText; font.pixelSize: DevStyle.smallSize }
    component Input: DevField { width: 300; inputMethodHints: Qt.ImhFormattedNumbersOnly }
    component Line: Row { spacing: DevStyle.gap }

    startGroup: group
    myLevel: myLevelInput
    otherlevel: otherLevelInput
    myStrategy: mySkillInput
    otherStrategy: otherSkillInput
    loopCount: gamesInput
    seed: seedInput
    handDelayDropdown: handDelay
    cardDelayDropdown: cardDelay

    DevSurface {
        id: group
        anchors.fill: parent
        color: DevStyle.dim

        Rectangle {
            anchors { fill: form; margins: -2 * DevStyle.gap }
            radius: DevStyle.radius
            color: DevStyle.bar
            border { width: 2; color: DevStyle.line }
        }
        Column {
            id: form
            anchors { centerIn: parent; verticalCenterOffset: -120 }
            spacing: DevStyle.gap

            DevText { text: "Bot simulator"; font { pixelSize: DevStyle.titleSize; bold: true } }
            Line {
                Caption {}
                Caption { text: "MY"; color: DevStyle.accentText }
                Caption { text: "OTHER"; color: DevStyle.accentText }
            }
            Line {
                Caption { text: "Level" }
                Input { id: myLevelInput; objectName: "myLevel" }
                Input { id: otherLevelInput; objectName: "otherLevel" }
            }
            Line {
                Caption { text: "Skill %" }
                Input { id: mySkillInput; objectName: "myStrategy"; placeholder: "0" }
                Input { id: otherSkillInput; objectName: "otherStrategy"; placeholder: "0" }
            }
            Hint { x: 300 + DevStyle.gap; text: "-1 takes the skill that goes with the level." }
            Line {
                Caption { text: "Games" }
                Input { id: gamesInput; objectName: "loopCount" }
            }
            Line {
                Caption { text: "Deal position" }
                Input { id: seedInput; objectName: "seed"; placeholder: "none" }
            }
            Line {
                z: 2

                Caption { text: "Action delay (s)" }
                DevDropdown { id: handDelay; objectName: "handDelay"; width: 300 }
            }
            Line {
                z: 1

                Caption { text: "Card time ×" }
                DevDropdown { id: cardDelay; objectName: "cardDelay"; width: 300 }
            }
            Line {
                topPadding: DevStyle.gap

                DevButton { objectName: "consolePlay"; width: 300; text: "Console"; onClicked: controller.ClickConsolePlay() }
                DevButton {
                    objectName: "fullAuto"
                    width: 2 * 300 + DevStyle.gap
                    color: DevStyle.accent
                    text: "Full auto"
                    onClicked: controller.ClickFullAutoPlay()
                }
            }
        }
    }
}
