// A ring of petals that turns while the player waits.
import QtQuick
import Gostop
import Theme

Picture {
    id: ring

    property int petal

    source: Theme.sprite("spinner")
    rotation: petal * 36

    NumberAnimation on petal { from: 0; to: 10; duration: 1000; loops: Animation.Infinite; running: ring.visible }
}
