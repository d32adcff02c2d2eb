// A speech bubble under an offer.
import QtQuick
import Theme

Rectangle {
    property alias text: words.text

    height: 68
    radius: 20
    color: Theme.blue
    visible: false

    Rectangle { x: parent.width * 0.3; y: -12; width: 28; height: 28; rotation: 45; color: parent.color; antialiasing: true }
    BodyText { id: words; anchors.centerIn: parent; color: Theme.cream; font.pixelSize: 32 }
}
