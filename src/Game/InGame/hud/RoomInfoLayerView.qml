// The stake in the top bar, and the banner of its multiplier over the floor.
import QtQuick
import Gostop
import Theme
import ".."

RoomInfoLayer {
    moneyPerPointText: stakeLabel
    multipleAnimator: banner
    multipleImage: number
    multipleEffectImage: glow
    multipleComplete: MultipleAnimationComplete { id: ending }
    debugTurnPhaseText: turnLabel
    debugTanInfoText: dealLabel
    debugTanEventStageText: stageLabel

    // The number slams down and its glow pulses: the higher the stake, the larger and the more often.
    component Slam: SequentialAnimation {
        id: slam

        property real size
        property int pulses

        PropertyAction { targets: [glow, number]; property: "opacity"; value: 0 }
        PropertyAction { target: banner; property: "opacity"; value: 1 }
        ParallelAnimation {
            NumberAnimation { target: band; property: "height"; from: 0; to: 460; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { target: number; property: "opacity"; to: 1; duration: 200 }
            NumberAnimation { target: number; property: "scale"; from: 3; to: slam.size; duration: 280; easing.type: Easing.InCubic }
        }
        ParallelAnimation {
            loops: slam.pulses

            NumberAnimation { target: glow; property: "opacity"; from: 1; to: 0; duration: 380; easing.type: Easing.InQuad }
            NumberAnimation { target: glow; property: "scale"; from: slam.size; to: slam.size * 1.6; duration: 380 }
            NumberAnimation { target: number; property: "scale"; from: slam.size * 0.86; to: slam.size; duration: 380; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 300 }
        NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 180 }
        ScriptAction { script: ending.OnComplete() }
    }

    TableLayout { id: table }

    HudLabel { id: stakeLabel; x: 436; y: table.topBar.height / 2 - 48; width: 280; height: 48; size: 36; color: Theme.goldLight }

    Column {
        x: table.margin
        y: table.floor.y

        DebugLabel { id: turnLabel }
        DebugLabel { id: dealLabel }
        DebugLabel { id: stageLabel }
    }

    Animator {
        id: banner
        visible: false
        x: table.centre.x
        y: table.centre.y

        AnimatorState { name: "WinX2"; Slam { size: 1; pulses: 1 } }
        AnimatorState { name: "WinX4"; Slam { size: 1.15; pulses: 2 } }
        AnimatorState { name: "WinX8"; Slam { size: 1.3; pulses: 3 } }

        children: [
            Rectangle {
                id: band
                anchors.centerIn: parent
                width: table.width
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.15; color: Theme.dim }
                    GradientStop { position: 0.85; color: Theme.dim }
                    GradientStop { position: 1; color: "transparent" }
                }
            },
            Picture { id: glow; anchors.centerIn: number; width: 480; height: 280; detail: 1.3 },
            Picture { id: number; x: -240; y: -92; width: 480; height: 280; detail: 1.3 },
            HudLabel { anchors.horizontalCenter: number.horizontalCenter; y: -196; text: "이번 판은"; size: 56; opacity: number.opacity }
        ]
    }
}
