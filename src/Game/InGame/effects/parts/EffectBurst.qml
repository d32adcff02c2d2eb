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

        // One clock drives each particle's whole flight, since a burst can throw forty at once and each animation
        // costs the frame that creates it.
        Item {
            id: particle

            required property int index
            readonly property real share: (index + 0.5) / burst.count
            readonly property real scatter: index * 0.618 % 1
            readonly property real angle: (burst.direction + burst.spread * (share - 0.5)) * Math.PI / 180
            readonly property real range: burst.distance * (0.5 + 0.5 * scatter)
            // From 0 to 1 over its life, once it has left.
            property real time: 0
            property bool hasLeft: false
            readonly property real flown: 1 + Math.pow(time - 1, 3)

            x: burst.span * (share - 0.5)
            y: burst.fall * time * time
            opacity: hasLeft ? 1 - Math.pow(time, 5) : 0
            rotation: burst.spin * (2 * scatter - 1) * flown
            scale: 0.55 + 0.45 * (index * 0.382 % 1)
            transform: Translate { x: Math.sin(particle.angle) * particle.range * particle.flown; y: -Math.cos(particle.angle) * particle.range * particle.flown }

            // Kept, so that the particles of one colour share their pixels and only the first draws them.
            EffectProp {
                name: burst.name
                size: burst.size
                color: burst.colors[particle.index % burst.colors.length]
                keptWhileHidden: true
            }

            SequentialAnimation {
                running: true

                PauseAnimation { duration: burst.delay + burst.stagger * (particle.index * 0.755 % 1) }
                PropertyAction { target: particle; property: "hasLeft"; value: true }
                NumberAnimation { target: particle; property: "time"; from: 0; to: 1; duration: burst.life }
            }
        }
    }
}
