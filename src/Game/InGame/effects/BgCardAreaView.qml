// A pool of light on the felt, where the floor cards lie.
import QtQuick
import Gostop
import ".."
import "parts"

BgCardArea {
    normalEffect: light

    TableLayout { id: table }
    TableRegion {
        area: table.floor

        EffectProp { id: light; name: "glow"; width: parent.width; height: parent.height; opacity: 0.1; detail: 0.25 }
    }
}
