// A round, gold-rimmed button with a picture on it.
import QtQuick
import Gostop
import Theme

Button {
    id: button

    property alias icon: glyph.source
    // "green" or "red".
    property string look: "green"

    implicitWidth: 120
    implicitHeight: width
    opacity: interactable ? 1 : 0.5

    Picture {
        anchors.fill: parent
        source: Theme.sprite("medallion_" + button.look)
        scale: button.pressed ? Theme.pressedScale : 1
        Behavior on scale { NumberAnimation { duration: Theme.touchTime } }

        Picture {
            id: glyph
            anchors { centerIn: parent; verticalCenterOffset: -parent.height / 60 }
            width: parent.width / 2
            height: width
            fillMode: Picture.Fit
        }
    }
}
