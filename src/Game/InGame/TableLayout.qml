// Where everything lies on the table, for any canvas from 1920 to 2520 units high. A layer that fills the canvas holds
// one of these and places its things by it:
//
//     TableLayout { id: table }
//     TableRegion { area: table.topBar; ... }
import QtQuick

Item {
    anchors.fill: parent

    readonly property real margin: 12
    readonly property real gap: byHeight(8, 18)
    readonly property real fullWidth: width - 2 * margin

    // From the top down.
    readonly property rect topBar: Qt.rect(0, 0, width, byHeight(112, 136))
    readonly property rect otherPanel: Qt.rect(margin, below(topBar), 660, panelHeight)
    readonly property rect otherHand: Qt.rect(otherPanel.right + margin, otherPanel.y,
                                              fullWidth - otherPanel.width - margin, panelHeight)
    readonly property rect otherCaptures: Qt.rect(margin, below(otherPanel), fullWidth, capturesHeight)

    // From the bottom up.
    readonly property rect myHand: Qt.rect(0, height - byHeight(228, 280), width, byHeight(228, 280))
    readonly property rect myPanel: Qt.rect(margin, myHand.y - gap - panelHeight, fullWidth, panelHeight)
    readonly property rect myCaptures: Qt.rect(margin, myPanel.y - gap - capturesHeight, fullWidth, capturesHeight)

    // The floor takes what is left: three rows of five cells, with the draw pile in the middle one.
    readonly property rect floor: Qt.rect(0, below(otherCaptures), width, myCaptures.y - gap - below(otherCaptures))
    readonly property size floorCell: Qt.size(208, Math.min(floor.height / 3, 310))
    readonly property point centre: centreOf(floor)
    readonly property rect drawPile: around(centre, 150, 236)
    readonly property rect missionPanel: Qt.rect(width - 10 - 232, centre.y - 116, 232, 232)

    // A question leaves the player's hand and captures in sight; a notice or an effect shows on the side it is about.
    readonly property rect notice: around(centre, 960, 700)
    readonly property point otherEffect: Qt.point(centre.x, floor.y + 60)
    readonly property point myEffect: Qt.point(centre.x, floor.bottom - 60)

    readonly property real panelHeight: byHeight(116, 156)
    readonly property real capturesHeight: byHeight(288, 336)

    // The value between that for the shortest canvas and that for the tallest.
    function byHeight(shortest: real, tallest: real): real {
        return Math.round(shortest + (tallest - shortest) * Math.max(0, Math.min(1, (height - 1920) / 600)))
    }

    function below(area: rect): real {
        return area.bottom + gap
    }

    function centreOf(area: rect): point {
        return Qt.point(area.x + area.width / 2, area.y + area.height / 2)
    }

    function around(middle: point, areaWidth: real, areaHeight: real): rect {
        return Qt.rect(middle.x - areaWidth / 2, middle.y - areaHeight / 2, areaWidth, areaHeight)
    }

    // Where a capture pile lies within a side's captures: brights, animals and ribbons in one row, junk below them.
    readonly property rect capRow: captureRow(0, 0, 250)
    readonly property rect tenRow: captureRow(258, 0, 390)
    readonly property rect teeRow: captureRow(656, 0, 400)
    readonly property rect peeRow: captureRow(0, 1, fullWidth)

    function captureRow(left: real, row: int, rowWidth: real): rect {
        return Qt.rect(left, row * (capturesHeight + 8) / 2, rowWidth, (capturesHeight - 8) / 2)
    }
}
