// The player's statistics, one a line.
import QtQuick
import Gostop
import "../../controls"

DebugUserStaticsMenu {
    id: menu

    signal closeRequested

    DevPanel {
        title: "유저 통계정보"
        closeButton.onClicked: menu.closeRequested()

        Repeater { model: menu.lines; DevText { x: DevStyle.gap; text: modelData } }
    }
}
