// A button with a caption, for a handler of one's own.
import QtQuick
import Gostop
import Theme

Button {
    id: button

    property string text
    // "gold" for the main choice, "pale" for the other; "red" and "green" stand out on paper.
    property string look: "gold"
    readonly property alias label: face.label
    // What is put into the button sinks with it.
    default property alias content: extras.data
    readonly property var paint: ({
        gold: ["a", Theme.lacquer],
        pale: ["b", Theme.ink],
        red: ["red", Theme.cream],
        green: ["green", Theme.cream],
        off: ["a_off", Theme.cream]
    })[interactable ? look : "off"]

    implicitWidth: Theme.buttonWidth
    implicitHeight: Theme.buttonHeight

    data: ButtonFace {
        id: face
        source: Theme.sprite("button_" + button.paint[0] + "_9")
        label.text: button.text
        label.color: button.paint[1]

        Item { id: extras; anchors { fill: parent; bottomMargin: 12 } }
    }
}
