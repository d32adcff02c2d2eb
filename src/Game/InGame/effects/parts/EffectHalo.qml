// Slowly turning rays on a dark glow, which lifts an effect off the cards beneath it.
import QtQuick

EffectEntrance {
    id: halo

    property color ink: "white"
    property real size: 820

    curve: Easing.OutCubic

    EffectProp { name: "glow"; size: halo.size * 1.1; color: "black"; opacity: 0.7; detail: 0.25 }
    EffectProp {
        name: "rays"
        size: halo.size
        color: halo.ink
        detail: 0.5

        NumberAnimation on rotation { to: 70; duration: 2000 }
    }
}
