// The level medal. It is drawn for whatever height it is given.
import QtQuick
import Gostop

Level {
    id: medal

    width: height
    height: 100
    level: number
    effectLevelUpTransform: medal

    Label { id: number; anchors.centerIn: parent; color: "white"; font.pixelSize: medal.height * 0.4 }
}
