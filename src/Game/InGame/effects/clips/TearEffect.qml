// A turn that takes nothing. It happens often, so it is small and brief.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    duration: 520
    reach: 80

    EffectBurst {
        y: -30
        name: "drop"
        count: 4
        size: 44
        life: 480
        direction: 30
        spread: 130
        distance: 130
        fall: 110
        spin: 30
    }
    EffectEntrance {
        y: -10
        from: Qt.point(0, -60)
        fromScale: 0.4
        duration: 300

        EffectProp { name: "drop"; size: 84 }
    }
    EffectWord { y: 62; text: "허탕"; size: 56; ink: Theme.vivid.sky; fromScale: 0.3; duration: 160 }
}
