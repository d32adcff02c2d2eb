// Godori: the five birds of its three cards take wing.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    id: effect

    required property string word
    required property string ink
    required property var cards

    duration: 1500

    EffectHalo { ink: Theme.vivid.sky; size: 900 }
    EffectFan { y: -110; cards: effect.cards }
    EffectBurst {
        name: "petal"
        colors: ["white", Theme.vivid[effect.ink]]
        count: 16
        size: 56
        delay: 260
        life: 1100
        distance: 540
        fall: 200
        spin: 420
    }
    Repeater {
        model: 5

        EffectEntrance {
            readonly property real place: index - 2

            x: place * 205
            y: -350 + place * place * 40
            from: Qt.point(-x, -110 - y); delay: 160 + index * 40; duration: 520; curve: Easing.OutCubic

            EffectProp {
                name: "bird"
                size: 200
                rotation: place < 0 ? 15 : -15
                transform: Scale {
                    origin { x: 100; y: 115 }
                    xScale: place < 0 ? -1 : 1

                    NumberAnimation on yScale {
                        from: 1
                        to: 0.55
                        duration: 220 + index * 12
                        loops: 7
                        easing.type: Easing.SineCurve
                    }
                }
            }
        }
    }
    EffectWord { y: 110; text: effect.word; size: 200; ink: Theme.vivid[effect.ink]; delay: 240 }
}
