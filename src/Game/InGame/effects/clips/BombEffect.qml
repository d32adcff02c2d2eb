// A bomb: one falls for each card played, and they go off together.
import QtQuick
import Gostop
import Theme
import "../parts"

EffectView {
    id: effect

    required property string word
    required property int bombs
    readonly property int fuse: 380

    duration: 1300
    reach: 400

    Repeater {
        model: effect.bombs

        EffectEntrance {
            x: (index - (effect.bombs - 1) / 2) * 170
            from: Qt.point(x, -650); fromScale: 1.4; fromAngle: -120; curve: Easing.InQuad
            delay: index * 50; duration: 180; stay: effect.fuse - delay - duration

            EffectProp { name: "bomb"; size: 260 }
        }
    }
    EffectBurst {
        name: "puff"
        colors: [Theme.vivid.ash, Qt.darker(Theme.vivid.ash)]
        size: 260
        count: 10
        delay: effect.fuse
        distance: 480
        fall: -90
        spin: 50
        life: 850
    }
    EffectWave { delay: effect.fuse; size: 1200; color: Theme.vivid.gold }
    EffectTremor {
        delay: effect.fuse
        strength: 34

        EffectEntrance {
            delay: effect.fuse
            duration: 180

            EffectProp { name: "blast"; size: 480 + 100 * effect.bombs }
        }
        EffectBurst {
            colors: [Theme.vivid.gold, Theme.vivid.orange]
            count: 18
            size: 90
            delay: effect.fuse
            distance: 640
            fall: 140
        }
        EffectWord {
            rotation: -6
            text: effect.word
            size: effect.bombs > 2 ? 230 : 160
            ink: Theme.vivid.red
            delay: effect.fuse + 40
            fromScale: 0.2
        }
    }
}
