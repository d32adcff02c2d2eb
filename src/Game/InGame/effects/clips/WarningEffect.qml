// A player is one card short of a set: an alarm band names it and shows its cards.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    id: effect

    required property string word
    required property string ink
    required property var cards

    duration: 1150

    EffectEntrance {
        from: Qt.point(1100, 0); fromScale: 1; duration: 200; curve: Easing.OutCubic

        Rectangle {
            anchors.centerIn: parent
            width: 1080
            height: 260
            color: Qt.darker(Theme.vivid[effect.ink], 4)
            opacity: 0.92
        }
        Repeater {
            model: [-130, 130]

            EffectProp {
                name: "hazard"; width: 1200; height: 24
                anchors.verticalCenterOffset: modelData

                NumberAnimation on anchors.horizontalCenterOffset { to: modelData > 0 ? 60 : -60; duration: 240; loops: 5 }
            }
        }
    }
    Item {
        x: -420

        EffectWave { delay: 180; size: 460; color: Theme.vivid.red }
        EffectWave { delay: 560; size: 460; color: Theme.vivid.red }
        EffectBurst { colors: [Theme.vivid.gold]; count: 8; delay: 180; distance: 220 }
        EffectTremor {
            delay: 300
            strength: 12

            EffectEntrance { delay: 120; EffectProp { name: "warning"; size: 180 } }
        }
    }
    EffectWord {
        x: -65
        text: effect.word + " 비상!"
        size: effect.word.length > 2 ? 92 : 108
        ink: Theme.vivid[effect.ink]
        delay: 120
    }
    EffectFan { x: 365; y: -8; cards: effect.cards; cardWidth: 92 }
}
