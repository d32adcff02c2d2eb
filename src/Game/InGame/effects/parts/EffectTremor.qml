// Shakes what it holds, as a blow dies away.
import QtQuick

Item {
    id: tremor

    property int delay: 0
    property real strength: 22
    property real calm: 0

    transform: Translate {
        x: Math.sin(tremor.calm * 31) * tremor.strength * (1 - tremor.calm)
        y: Math.sin(tremor.calm * 43) * tremor.strength * (1 - tremor.calm)
    }

    SequentialAnimation on calm {
        PauseAnimation { duration: tremor.delay }
        NumberAnimation { to: 1; duration: 420 }
    }
}
