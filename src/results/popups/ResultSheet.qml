// The sheet that a result is written on: a crest and a ribbon with the title above a column of its children.
// It springs up whenever it is shown.
import QtQuick
import Gostop
import Theme
import "../effects"

Item {
    id: sheet

    default property alias content: column.data
    property alias overlay: overlayArea.data
    property alias crest: crestPicture.source
    property alias ribbon: ribbonPicture.source
    property alias light: sunburst.color
    property alias isLit: sunburst.visible
    readonly property alias title: titleText
    readonly property real contentWidth: column.width
    // How far the crest rises above the sheet.
    property real crestHeight: 290

    signal arrived

    // Crest and sheet together are centred above the buttons at the foot of the screen.
    anchors { centerIn: parent; verticalCenterOffset: crestHeight / 2 - 60 }
    width: Theme.dialogWidth
    height: column.y + column.height + 80

    data: [
        Sunburst { id: sunburst; anchors.centerIn: crestPicture },
        Picture {
            id: crestPicture
            objectName: "crest"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -sheet.crestHeight - 10
            width: 760
            height: 380
            fillMode: Picture.Fit
            transformOrigin: Item.Bottom
        },
        DummyGraphic {
            anchors.fill: parent

            Picture { anchors.fill: parent; source: Theme.sprite("frame_9"); border: 140 }
        },
        Column { id: column; x: 76; y: 140; width: sheet.width - 2 * x; spacing: 20 },
        Picture {
            id: ribbonPicture
            anchors.horizontalCenter: parent.horizontalCenter
            y: -76
            width: 1040
            height: 220
            keptWhileHidden: true

            DisplayText { id: titleText; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 800; height: 148 }
        },
        Item { id: overlayArea; anchors.fill: parent },
        SequentialAnimation {
            running: sheet.visible

            ParallelAnimation {
                NumberAnimation { target: sheet; property: "opacity"; from: 0; to: 1; duration: 120 }
                NumberAnimation { target: sheet; property: "scale"; from: 0.6; to: 1; duration: 320; easing.type: Easing.OutBack }
                NumberAnimation { target: crestPicture; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
                NumberAnimation { target: titleText; property: "scale"; from: 2.4; to: 1; duration: 520; easing.type: Easing.OutBounce }
            }
            ScriptAction { script: sheet.arrived() }
        }
    ]
}
