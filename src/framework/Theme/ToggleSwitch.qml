// A sliding switch.
import QtQuick
import Gostop
import Theme

Toggle {
    id: toggle

    property string textWhenOn: "켬"
    property string textWhenOff: "끔"

    implicitWidth: 168
    implicitHeight: 96
    opacity: interactable ? 1 : 0.5

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        source: Theme.sprite(toggle.isOn ? "track_on" : "track_off")
        border: 37

        BodyText {
            anchors { fill: parent; leftMargin: toggle.isOn ? 12 : knob.width; rightMargin: toggle.isOn ? knob.width : 12 }
            text: toggle.isOn ? toggle.textWhenOn : toggle.textWhenOff
            color: toggle.isOn ? Theme.cream : Theme.ink
            font.pixelSize: Theme.smallSize
        }
        Picture {
            id: knob

            property real travel: toggle.isOn ? 1 : 0

            x: travel * (parent.width - width)
            y: -1
            source: Theme.sprite("knob")
            Behavior on travel { NumberAnimation { duration: Theme.touchTime } }
        }
    }
}
