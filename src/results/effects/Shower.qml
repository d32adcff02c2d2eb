// Small pictures that tumble down across the item a few times, each on a course of its own.
import QtQuick
import Gostop

Item {
    id: shower

    property string source
    property list<color> colors: ["white"]
    property int count: 24
    property size pieceSize: Qt.size(56, 56)
    // In milliseconds, for a piece of average speed.
    property int fallTime: 3000
    property int rounds: 2
    // How far a piece is blown aside at most, and how many degrees it turns.
    property real drift: 260
    property real spin: 720

    // Evenly scattered over 0 to 1, and unrelated for different traits.
    function scatter(index: int, trait: int): real {
        return (index + 1) * Math.sqrt([2, 3, 5, 7, 11][trait]) % 1
    }

    Repeater {
        model: shower.visible ? shower.count : 0

        Picture {
            id: piece

            required property int index
            readonly property real start: shower.width * shower.scatter(index, 0)
            readonly property int time: shower.fallTime * (1.3 - 0.6 * shower.scatter(index, 1))

            y: -2 * height
            width: shower.pieceSize.width
            height: shower.pieceSize.height
            // The near ones are the quick ones.
            scale: 0.55 + 0.45 * shower.scatter(index, 1)
            source: shower.source
            color: shower.colors[index % shower.colors.length]
            visible: fall.running

            SequentialAnimation {
                id: fall
                running: true

                PauseAnimation { duration: shower.fallTime * 0.7 * shower.scatter(piece.index, 2) }
                ParallelAnimation {
                    loops: shower.rounds

                    NumberAnimation { target: piece; property: "y"; from: -piece.height; to: shower.height; duration: piece.time }
                    NumberAnimation {
                        target: piece; property: "x"; duration: piece.time; easing.type: Easing.InOutSine
                        from: piece.start
                        to: piece.start + shower.drift * (2 * shower.scatter(piece.index, 3) - 1)
                    }
                    NumberAnimation {
                        target: piece; property: "rotation"; duration: piece.time
                        from: 0
                        to: shower.spin * (2 * shower.scatter(piece.index, 4) - 1)
                    }
                }
            }
        }
    }
}
