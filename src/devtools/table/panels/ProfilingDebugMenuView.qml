// Laid out for a screen of 720 by 1280, and stretched to the real one. Taps go through it.
import QtQuick
import Gostop
import "../../controls"

ProfilingDebugMenu {
    id: overlay

    objectName: "ProfilingDebugMenu"
    anchors.fill: parent
    statsText: figures
    transform: Scale { xScale: overlay.width / 720; yScale: overlay.height / 1280 }

    Rectangle {
        x: 5
        y: 10
        width: 400
        height: 224
        radius: DevStyle.radius
        color: DevStyle.dim

        DevText { id: figures; padding: 12; color: "white"; font.pixelSize: 20 }
    }
}
