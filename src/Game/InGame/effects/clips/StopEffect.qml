// The call of stop: a stop sign slams down, and the winnings spill out.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    duration: 1300

    EffectHalo { ink: Theme.vivid.red; size: 1000 }
    EffectWave { delay: 170; size: 1300 }
    EffectBurst { name: "coin"; count: 20; size: 84; delay: 190; life: 1000; spread: 220; distance: 700; fall: 520 }
    EffectTremor {
        delay: 170
        strength: 32

        EffectEntrance {
            y: -130
            fromScale: 3.2
            fromAngle: -25
            duration: 170
            curve: Easing.InQuad

            EffectProp { name: "stop"; size: 440 }
        }
        EffectWord { y: 170; text: "스톱!"; size: 250; ink: Theme.vivid.red; delay: 200 }
    }
}
