// A ring, or another sprite, that rushes outwards and fades.
import QtQuick

EffectProp {
    id: wave

    property int delay: 0
    property int life: 480

    name: "ring"
    size: 760
    detail: 0.5
    opacity: 0

    SequentialAnimation {
        running: true

        PauseAnimation { duration: wave.delay }
        ParallelAnimation {
            NumberAnimation {
                target: wave
                property: "scale"
                from: 0.15
                to: 1
                duration: wave.life
                easing.type: Easing.OutCubic
            }
            NumberAnimation {
                target: wave
                property: "opacity"
                from: 1
                to: 0
                duration: wave.life
                easing.type: Easing.InQuad
            }
        }
    }
}
