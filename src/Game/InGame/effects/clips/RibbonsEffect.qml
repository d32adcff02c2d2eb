// A set of three ribbons: its cards over a stroke of its colour, in a shower of petals.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    id: effect

    required property string word
    required property string ink
    required property var cards
    readonly property color color: Theme.vivid[ink]

    duration: 1400

    EffectHalo { ink: effect.color; size: 900 }
    EffectBurst {
        name: "petal"
        colors: [effect.color, "white", Qt.lighter(effect.color)]
        count: 24
        size: 76
        delay: 260
        life: 1100
        distance: 600
        fall: 150
        spin: 420
    }
    EffectFan { y: -110; cards: effect.cards }
    EffectEntrance {
        y: 115; from: Qt.point(-900, 0); fromScale: 1; delay: 120; curve: Easing.OutCubic

        EffectProp { name: "brush"; width: 840; height: 220; color: Qt.darker(effect.color, 1.3) }
    }
    EffectWord { y: 110; text: effect.word; size: 200; ink: effect.color; delay: 260 }
}
