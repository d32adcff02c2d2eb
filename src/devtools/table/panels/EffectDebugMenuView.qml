// The effect panel lies over the hand, so that the effects stay in sight. Its card's outline can be dragged.
import QtQuick
import Gostop
import "../../../Game/InGame"
import "../../controls"

EffectDebugMenu {
    id: menu

    effectTypeDropDown: kind
    myToggle: mine
    cardTransform: card

    TableLayout { id: table }

    Rectangle {
        id: card
        x: table.centre.x - table.floorCell.width - width / 2
        y: table.centre.y - height / 2
        width: 130
        height: 208
        radius: DevStyle.radius
        color: "transparent"
        border { width: 6; color: DevStyle.accentText }

        MouseArea { anchors.fill: parent; cursorShape: Qt.SizeAllCursor; drag.target: card }
    }
    DevPanel {
        anchors.bottom: parent.bottom
        title: "이펙트"
        closeButton.onClicked: menu.Close()

        Row {
            spacing: 2 * DevStyle.gap

            DevDropdown { id: kind; objectName: "effectType"; width: 440 }
            DevToggle { id: mine; objectName: "myEffect"; text: "나"; isOn: true; onValueChanged: others.isOn = !mine.isOn }
            DevToggle { id: others; objectName: "otherEffect"; text: "상대"; onValueChanged: mine.isOn = !others.isOn }
            DevButton { objectName: "runEffect"; width: 240; color: DevStyle.accent; text: "재생"; onClicked: menu.Run() }
        }
    }
}
