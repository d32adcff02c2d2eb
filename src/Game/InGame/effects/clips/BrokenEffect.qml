// The player is bankrupt: the last coins drop out of a torn purse, and the word falls apart.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    duration: 2000

    EffectHalo { ink: Theme.vivid.ash; size: 1100 }
    EffectBurst {
        y: -90
        name: "coin"
        size: 90
        count: 20
        delay: 250
        stagger: 800
        life: 850
        direction: 180
        spread: 170
        distance: 380
        fall: 620
    }
    EffectTremor {
        y: -220
        delay: 220

        EffectEntrance { fromAngle: 40; EffectProp { name: "purse"; size: 380 } }
    }
    EffectBurst {
        y: -190
        span: 200
        name: "drop"
        count: 8
        delay: 400
        stagger: 700
        spread: 220
        distance: 380
        fall: 260
        spin: 30
    }
    Repeater {
        model: ["파", "산"]

        EffectWord {
            x: index ? 140 : -140
            y: 130
            text: modelData; size: 270; ink: Theme.vivid.ash; delay: 300 + index * 160

            SequentialAnimation on rotation {
                PauseAnimation { duration: 950 }
                NumberAnimation { to: index ? 17 : -13; duration: 520; easing.type: Easing.OutBounce }
            }
        }
    }
}
