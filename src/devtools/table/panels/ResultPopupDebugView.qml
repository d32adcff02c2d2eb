// The form of a made-up result.
import QtQuick
import Gostop
import "../../controls"

ResultPopup_Debug {
    root: form
    gameTypeDropDown: resultType
    winScoreInputField: winScore
    gameStreakInputField: streak
    goCountInputField: goCount
    bestWinScoreInputField: bestScore
    bestWinningSteakInputField: bestStreak
    bestLoseMoneyInputField: worstLoss
    todayLoseMoneyInputField: todaysLoss
    modifyMoneyInputField: money
    nextMultipleInputField: multiple
    isAllInToggle: allIn
    gobakToggle: gobak
    isFirstWinToggle: firstWin
    runButton: run

    DevPanel {
        id: form
        anchors.fill: parent
        visible: false
        title: "결과 팝업 테스트"
        closeButton.onClicked: visible = false

        DevFormRow { text: "결과"; DevDropdown { id: resultType; objectName: "resultType"; width: 320 } }
        DevFormRow { text: "승자의 점수"; DevNumberField { id: winScore; objectName: "winScore" } }
        DevFormRow { text: "연승 또는 연패"; DevNumberField { id: streak; objectName: "streak" } }
        DevFormRow { text: "오간 금액"; DevNumberField { id: money; objectName: "money" } }
        DevFormRow { text: "상대의 고 횟수"; DevNumberField { id: goCount; objectName: "goCount" } }
        DevFormRow { text: "다음 판 배수"; DevNumberField { id: multiple; objectName: "multiple"; enabled: false } }
        DevFormRow { text: "기록: 최고 점수"; DevNumberField { id: bestScore; objectName: "bestScore" } }
        DevFormRow { text: "기록: 최다 연승"; DevNumberField { id: bestStreak; objectName: "bestStreak" } }
        DevFormRow { text: "기록: 가장 많이 잃은 금액"; DevNumberField { id: worstLoss; objectName: "worstLoss" } }
        DevFormRow { text: "기록: 오늘 가장 많이 잃은 금액"; DevNumberField { id: todaysLoss; objectName: "todaysLoss" } }
        Row {
            x: DevStyle.gap
            spacing: 4 * DevStyle.gap

            DevToggle { id: allIn; objectName: "allIn"; text: "올인" }
            DevToggle { id: gobak; objectName: "gobak"; text: "고박" }
            DevToggle { id: firstWin; objectName: "firstWin"; text: "오늘의 첫 승" }
        }
        DevButton { id: run; objectName: "runResult"; width: parent.width; color: DevStyle.accent; text: "실행" }
    }
}
