// A call of go. Each is larger and hotter than the last, and from the third on it burns.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    id: effect

    required property int count
    readonly property var inks: ["sky", "green", "gold", "orange", "red", "pink", "violet", "blue", "gold"]
    readonly property color ink: Theme.vivid[inks[count - 1]]

    duration: count < 3 ? 1100 : 1400

    EffectHalo { ink: effect.ink; size: 760 + 50 * effect.count }
    Repeater {
        model: 6

        EffectEntrance {
            x: (index - 2.5) * 175
            from: Qt.point(-900, 0); fromScale: 1; delay: (5 - index) * 25; duration: 320; curve: Easing.OutCubic

            EffectProp { name: "chevron"; size: 240; color: Qt.darker(effect.ink, 1.25); opacity: 0.45 + index * 0.11 }
        }
    }
    EffectWave { delay: 280; size: 1100; color: effect.ink }
    EffectBurst {
        name: "flame"
        count: effect.count < 3 ? 0 : 10 + effect.count
        size: 190
        delay: 260
        stagger: 600
        life: 560
        span: 560
        spread: 50
        distance: 330 + 20 * effect.count
        spin: 15
    }
    EffectBurst {
        name: "star"
        colors: [effect.ink, "white", Theme.vivid.gold]
        count: 10 + 2 * effect.count
        size: 80
        delay: 280
        life: 850
        distance: 620
        fall: 150
    }
    EffectTremor {
        delay: 280
        strength: 10 + 4 * effect.count
        rotation: -6

        EffectWord {
            x: -175
            y: -10
            text: effect.count
            size: 380 + 10 * effect.count
            ink: effect.ink
            from: Qt.point(-700, 0)
            fromScale: 1
        }
        EffectWord { x: 150; y: 15; text: "고!"; size: 290; ink: effect.ink; delay: 160 }
    }
}
