// Ddadak: two slaps, one for each syllable.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    duration: 1000
    reach: 370

    Repeater {
        model: ["따", "닥!"]

        EffectTremor {
            id: slap

            readonly property int start: index * 200

            x: index ? 140 : -150
            y: index ? 30 : -30
            rotation: index ? 8 : -10
            delay: start + 100

            EffectWave { delay: slap.delay; size: 640 }
            EffectBurst { name: "bolt"; count: 6; size: 130; delay: slap.delay; life: 520; distance: 400; spin: 50 }
            EffectEntrance {
                delay: slap.start + 60
                duration: 160

                EffectProp { name: "impact"; size: 440; color: index ? Theme.vivid.red : Theme.vivid.blue }
            }
            EffectWord { text: modelData; size: 200; delay: slap.start; duration: 160 }
        }
    }
}
