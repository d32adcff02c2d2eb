// The edition's title picture: its logo over five peaks and the sea, under a bough that sheds its leaves.
import QtQuick
import Gostop

Item {
    id: scenery

    // The bough sheds a few leaves in each gust, close behind one another, and rests for longer than they take to
    // fall. A still screen is not drawn again, so that a player who reads the terms costs next to nothing, and a leaf
    // moves a step at a time, which at its pace reads as a drift.
    readonly property int leavesPerGust: 3
    readonly property real leafSpacing: 0.7
    readonly property int gustSeconds: 28
    readonly property int stepsPerSecond: 8
    property int gusts: 0
    property real sinceGust: 0
    // Until the last leaf of the gust has landed.
    readonly property bool isShedding: sinceGust < leafSpacing * (leavesPerGust - 1) + 6.5

    component Piece: ProjectSkin_Component { projectSkin: ZPH_ProjectSkin {} }

    // A tall screen shows more of the sky.
    Piece { anchors.bottom: parent.bottom; width: 1080; height: 2520; spriteName: "title_scene" }
    Piece { width: 1080; height: 520; spriteName: "title_bough" }

    Timer {
        interval: scenery.gustSeconds * 1000
        repeat: true
        triggeredOnStart: true
        running: scenery.visible
        onTriggered: {
            ++scenery.gusts
            scenery.sinceGust = 0
        }
    }
    Timer {
        interval: 1000 / scenery.stepsPerSecond
        repeat: true
        running: scenery.visible && scenery.isShedding
        onTriggered: scenery.sinceGust += interval / 1000
    }

    Repeater {
        model: scenery.leavesPerGust

        Piece {
            required property int index
            // Each gust takes other leaves off the bough, spread by the golden ratio, so that no random source is needed.
            readonly property int leaf: (scenery.gusts * scenery.leavesPerGust + index) % 11
            readonly property real scatter: leaf * 0.618 % 1
            readonly property real fall:
                Math.max(0, Math.min(1, (scenery.sinceGust - scenery.leafSpacing * index) / (5.5 + scatter)))

            // The wind carries them across the sky, above whatever dialog is open.
            x: 1160 - 1400 * fall
            y: 40 + (220 + 200 * scatter) * fall + 36 * Math.sin(8 * fall + leaf)
            width: 38 + 26 * (leaf * 0.755 % 1)
            height: width
            rotation: 360 * scatter + (leaf % 2 ? 300 : -300) * fall
            visible: fall > 0 && fall < 1
            antialiasing: true
            spriteName: "title_leaf"
        }
    }

    Piece {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330 + (parent.height - 1920) * 0.7
        width: 960
        height: 672
        spriteName: "logo"

        NumberAnimation on scale { from: 0.8; to: 1; duration: 600; easing.type: Easing.OutBack }
        NumberAnimation on opacity { from: 0; to: 1; duration: 300 }
    }
}
