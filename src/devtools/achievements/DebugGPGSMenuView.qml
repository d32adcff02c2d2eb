// The achievements, by kind.
import QtQuick
import Gostop
import "../controls"

DebugGPGSMenu {
    id: menu

    contentList: [wins, games, streak, score, level, money]

    DevSurface { anchors.fill: parent; color: DevStyle.dim }
    DevPanel {
        y: 360
        title: "GPGS 업적"
        closeButton.onClicked: menu.Close()

        Grid {
            id: tabs
            width: parent.width
            columns: 3
            spacing: DevStyle.gap / 2

            Repeater {
                model: [wins, games, streak, score, level, money]

                DevButton {
                    objectName: modelData.type
                    width: (tabs.width - 2 * tabs.spacing) / tabs.columns
                    isTab: true
                    interactable: !modelData.visible
                    text: modelData.title
                    onClicked: menu.OnButtonTab(modelData)
                }
            }
        }
        DebugGPGSContentView { id: wins; type: "Game_Win"; title: "승리" }
        DebugGPGSContentView { id: games; type: "Game_Play_Count"; title: "판 수" }
        DebugGPGSContentView { id: streak; type: "Game_Streak_Win"; title: "연승" }
        DebugGPGSContentView { id: score; type: "Game_Win_Score"; title: "승리 점수" }
        DebugGPGSContentView { id: level; type: "Level"; title: "레벨" }
        DebugGPGSContentView { id: money; type: "Money"; title: "보유 금액" }
    }
}
