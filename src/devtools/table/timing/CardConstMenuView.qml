// The card speed, with a row of steps and a row of set values. The floor and the hand stay free for trying it.
import QtQuick
import Gostop
import "../../controls"

CardConstMenu {
    id: menu

    speedText: speed

    component Choice: DevButton { width: (panel.width - 7 * DevStyle.gap) / 6 }

    DevPanel {
        id: panel
        title: "카드 속도 (작을수록 빠름)"
        closeButton.onClicked: menu.Close()

        DevText { id: speed; x: DevStyle.gap; color: DevStyle.accentText; font.bold: true }
        Grid {
            columns: 6
            spacing: DevStyle.gap

            Repeater {
                model: [-0.5, -0.1, -0.05, 0.05, 0.1, 0.5]

                Choice { text: (modelData > 0 ? "+" : "") + modelData; onClicked: menu.ChangeSpeed(modelData) }
            }
            Repeater {
                model: [0.2, 0.6, 0.8, 1, 2, 5]

                Choice { text: "= " + modelData; onClicked: menu.SetSpeed(modelData) }
            }
        }
    }
}
