// Particles thrown from a point. They are spread by the golden ratio, so that no random source is needed.
import QtQuick

Item {
    id: burst

    property string name: "spark"
    property var colors: ["white"]
    property int count: 14
    property real size: 64
    property int delay: 0
    // The last particle leaves this much later than the first.
    property int stagger: 0
    property int life: 750
    // In degrees, clockwise from straight up.
    property real direction: 0
    property real spread: 360
    property real distance: 380
    // How far gravity has pulled a particle down by the end.
    property real fall: 0
    property real spin: 200
    // The particles start along a line of this width.
    property real span: 0

    Repeater {
        model: burst.count

        Item {
            id: particle

            required property int index
            readonly property real share: (index + 0.5) / burst.count
            readonly property real scatter: index * 0.618 % 1
            readonly property real angle: (burst.direction + burst.spread * (share - 0.5)) * Math.PI / 180
            readonly property real range: burst.distance * (0.5 + 0.5 * scatter)

            x: burst.span * (share - 0.5)
            opacity: 0
            scale: 0.55 + 0.45 * (index * 0.382 % 1)
            transform: Translate { id: flight }

            EffectProp { name: burst.name; size: burst.size; color: burst.colors[particle.index % burst.colors.length] }

            SequentialAnimation {
                running: true

                PauseAnimation { duration: burst.delay + burst.stagger * (particle.index * 0.755 % 1) }
                ParallelAnimation {
                    Drift { target: flight; property: "x"; to: Math.sin(particle.angle) * particle.range }
                    Drift { target: flight; property: "y"; to: -Math.cos(particle.angle) * particle.range }
                    Drift { property: "y"; to: burst.fall; easing.type: Easing.InQuad }
                    Drift { property: "rotation"; to: burst.spin * (2 * particle.scatter - 1) }
                    Drift { property: "opacity"; from: 1; to: 0; easing.type: Easing.InQuint }
                }
            }

            component Drift: NumberAnimation {
                target: particle
                duration: burst.life
                easing.type: Easing.OutCubic
            }
        }
    }
}
