// Jjock: the flipped card kisses the one just played.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    duration: 1000
    reach: 260

    EffectHalo { ink: Theme.vivid.pink; size: 640 }
    EffectWave { delay: 140; color: Theme.vivid.pink }
    EffectBurst {
        name: "heart"
        colors: [Theme.vivid.pink, Theme.vivid.red, "white"]
        size: 100
        delay: 140
        life: 820
        fall: -130
        spin: 35
    }
    EffectEntrance {
        y: -105
        rotation: -14
        duration: 650
        curve: Easing.OutElastic

        EffectProp { name: "lips"; size: 330 }
    }
    EffectWord { y: 100; rotation: 5; text: "쪽!"; size: 200; ink: Theme.vivid.pink; delay: 140 }
}
