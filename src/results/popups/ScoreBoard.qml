// The money and the score of a win or a loss. A tap turns the money into the score's items, and back.
import QtQuick
import Gostop
import Theme
import "../effects"

Panel {
    id: board

    property alias moneyLook: moneyView.look
    readonly property alias money: moneyView
    readonly property alias stake: stakeLabel
    readonly property alias simple: simpleLabel
    readonly property alias detail: detailLabel
    readonly property alias toSimple: simpleButton
    readonly property alias toDetail: detailButton

    signal toggled

    component Switch: Button {
        property alias text: caption.text

        anchors.fill: parent

        QuickButtonSound {}
        Rectangle {
            anchors { right: parent.right; top: parent.top; margins: 22 }
            width: caption.width + 44
            height: 56
            radius: 28
            color: parent.pressed ? Theme.goldDark : Theme.lacquerDark
            border { width: 2; color: Theme.gold }

            BodyText { id: caption; anchors.centerIn: parent; color: Theme.goldLight; font.pixelSize: Theme.captionSize }
        }
    }

    height: 350
    look: "night"

    BodyText { id: stakeLabel; x: 40; y: 22; height: 56; color: Theme.paperDark; font.pixelSize: Theme.smallSize }
    MoneyView { id: moneyView; x: 24; y: 76; width: parent.width - 2 * x }
    // Its lines are broken between the score's items before it is shown, and it shrinks to fit within the divider's
    // span rather than break one.
    BodyText {
        id: detailLabel
        x: divider.x; y: 84; width: divider.width; height: 156
        color: Theme.goldLight
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        lineHeight: 1.15
    }
    Divider { id: divider; x: 48; y: 238; width: parent.width - 2 * x; opacity: 0.6 }
    BodyText {
        id: simpleLabel
        x: 32; y: 256; width: parent.width - 2 * x; height: 72
        color: Theme.cream
        font.pixelSize: Theme.largeSize
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
    }
    Switch { id: detailButton; objectName: "scoreDetail"; text: "자세히"; onClicked: board.toggled() }
    Switch { id: simpleButton; objectName: "scoreSimple"; text: "간단히"; onClicked: board.toggled() }
}
