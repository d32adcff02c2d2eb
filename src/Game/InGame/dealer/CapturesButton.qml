// Covers a side's captures and opens their detail view. A magnifier at the end of the junk says so.
import QtQuick
import Gostop
import Theme

Button {
    id: button

    property rect area

    x: area.x
    y: area.y
    width: area.width
    height: area.height
    interactable: false

    QuickButtonSound {}
    Item {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 14; bottomMargin: 18 }
        width: 48
        height: 48
        opacity: button.interactable ? 0.85 : 0.25
        scale: button.pressed ? 0.85 : 1

        Rectangle { width: 36; height: 36; radius: 18; color: "#22ffffff"; border { width: 5; color: Theme.cream } }
        Rectangle { x: 27; y: 34; width: 22; height: 7; radius: 3; rotation: 45; color: Theme.cream; antialiasing: true }
    }
}
