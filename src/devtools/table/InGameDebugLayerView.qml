// The developer panels over the table, and a drawer of buttons that open them.
import QtQuick
import Gostop
import "../../Game/InGame"
import "../achievements"
import "../controls"
import "panels"
import "timing"

InGameDebugLayer {
    id: tools

    anchors.fill: parent
    botDebugMenu: opponent
    debugGPGSMenu: achievements
    debugUserStaticsMenu: statistics
    cardAnimationMenu: timings
    debugGameAutoPlay: autoPlayer
    effectDebugMenu: effects
    cardConstMenu: speed

    component Entry: DevRowButton { onClicked: drawer.visible = false }

    TableLayout { id: table }
    DebugGameAutoPlay { id: autoPlayer; visible: false }

    DevButton {
        id: handle
        objectName: "tableTools"
        visible: !tools.isResultShown
        x: table.margin
        y: table.floor.bottom - height
        height: 72
        opacity: 0.8
        color: autoPlayer.visible ? DevStyle.accent : DevStyle.control
        text: autoPlayer.visible ? "AUTO" : "DEV"
        label.font.pixelSize: DevStyle.smallSize
        onClicked: drawer.visible = !drawer.visible
    }
    DevSurface {
        id: drawer
        anchors { left: handle.left; bottom: handle.top; bottomMargin: DevStyle.gap / 2 }
        width: 380
        height: entries.height + DevStyle.gap
        radius: DevStyle.radius
        visible: false

        Column {
            id: entries
            anchors.centerIn: parent
            width: parent.width - DevStyle.gap
            spacing: DevStyle.gap / 2

            Entry { objectName: "openTimings"; text: "카드 연출"; onClicked: tools.OpenCardAnimationMenu() }
            Entry { objectName: "openSpeed"; text: "카드 속도"; onClicked: tools.OpenCardConstMenu() }
            Entry { objectName: "openOpponent"; text: "봇 설정"; onClicked: tools.OpenBotDebugMenu() }
            Entry { objectName: "openAchievements"; text: "업적"; onClicked: tools.OpenGPGSDebugMenu() }
            Entry { objectName: "openStatistics"; text: "유저 통계"; onClicked: tools.OpenDebugUserStaticMenu() }
            Entry { objectName: "openEffects"; text: "이펙트"; onClicked: tools.OpenEffectDebugMenu() }
            Entry {
                objectName: "autoPlay"
                text: autoPlayer.visible ? "자동 플레이 끄기" : "자동 플레이 켜기"
                onClicked: tools.AutoPlay()
            }
        }
    }

    BotDebugMenuView { id: opponent; anchors.fill: parent }
    EffectDebugMenuView { id: effects; anchors.fill: parent }
    CardConstMenuView { id: speed; y: table.otherCaptures.y }
    DebugUserStaticsMenuView { id: statistics; y: table.otherCaptures.y; onCloseRequested: tools.CloseDebugUserStaticMenu() }
    DebugGPGSMenuView { id: achievements; anchors.fill: parent }
    ResultPopupDebugView { anchors.fill: parent }
    CardAnimationDebugMenuView { id: timings; anchors.fill: parent }
}
