// The mission's panel, and its banner, which crosses `bannerStage` so as to pass above the cards.
import QtQuick
import Gostop
import Theme
import "../../Game/InGame"
import "../effects"

MissionLayer {
    id: missions

    property Item bannerStage: missions
    readonly property color purple: "#7336a8"
    readonly property color purpleDark: "#2c0f4a"

    component Marks: MissionPopupCardEffect {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 62
        height: 44
        myGet: mine
        otherGet: others

        Rectangle {
            id: mine
            anchors.fill: parent; radius: 12; color: Theme.greenLight; visible: false
            border { width: 2; color: Theme.cream }

            BodyText { anchors.centerIn: parent; text: "나"; color: Theme.cream; font.pixelSize: Theme.captionSize }
        }
        Rectangle {
            id: others
            anchors.fill: parent; radius: 12; color: Theme.lacquer; visible: false
            border { width: 2; color: Theme.cream }

            BodyText { anchors.centerIn: parent; text: "상대"; color: Theme.cream; font.pixelSize: Theme.captionSize }
        }
    }
    component Outcome: Stamp { anchors { centerIn: parent; verticalCenterOffset: 34 } width: 180 }

    bigPopup: banner
    miniPopup: panel

    TableLayout { id: table }
    TableRegion { id: dock; area: table.missionPanel }

    MissionMiniPopup {
        id: panel

        readonly property real cardWidth: small3.visible ? 82 : 86

        objectName: "missionPanel"
        width: dock.width
        height: dock.height
        visible: false
        missionLayerRect: missions
        pivotTransform: dock
        openAnimationYOffset: 0
        cards: [small1, small2, small3]
        cardEffects: [marks1, marks2, marks3]
        rewardImage: tag
        missionEffectAnimator: outcome

        Rectangle {
            anchors.fill: parent
            radius: 22
            border { width: 4; color: Theme.gold }
            gradient: Gradient {
                GradientStop { position: 0; color: missions.purple }
                GradientStop { position: 1; color: missions.purpleDark }
            }
        }
        DisplayText { x: 12; y: 12; height: 60; text: "미션"; size: Theme.bodySize; look: "white" }
        Picture { id: tag; x: 106; y: 14; width: 114; height: 57 }
        Row {
            anchors { centerIn: parent; verticalCenterOffset: 32 }
            spacing: small3.visible ? -15 : 14

            InGameSkin_Component { id: small1; width: panel.cardWidth; height: width * 1.6; Marks { id: marks1 } }
            InGameSkin_Component { id: small2; width: panel.cardWidth; height: width * 1.6; Marks { id: marks2 } }
            InGameSkin_Component { id: small3; width: 82; height: width * 1.6; Marks { id: marks3 } }
        }
        Firework { anchors.centerIn: parent; visible: outcome.current === "SuccessMy"; reach: 200; sparkSize: 48; delay: 150 }
        Outcome { source: "Results/stamp_success"; visible: outcome.current === "SuccessMy" }
        Outcome { source: "Results/stamp_taken"; visible: outcome.current === "SuccessOther" }
        Outcome { source: "Results/stamp_fail"; visible: outcome.current === "IngameEffect_MissonFail" }
        Animator {
            id: outcome
            initial: "None"

            AnimatorState { name: "None" }
            AnimatorState { name: "SuccessMy" }
            AnimatorState { name: "SuccessOther" }
            AnimatorState { name: "IngameEffect_MissonFail"; trigger: "Fail"; PauseAnimation { duration: 1300 } }
        }
    }

    MissionPopup {
        id: banner
        objectName: "missionBanner"
        parent: missions.bannerStage
        y: table.centre.y - height / 2
        width: missions.width
        height: 520
        visible: false
        missionLayerRect: missions
        cards: [large1, large2, large3]
        rewardImage: reward

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: missions.purpleDark }
                GradientStop { position: 0.5; color: missions.purple }
                GradientStop { position: 1; color: missions.purpleDark }
            }

            Rectangle { width: parent.width; height: 8; color: Theme.gold }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 8; color: Theme.gold }
        }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -120; width: 350; height: 210; source: "Results/cheer_mission" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 104
            spacing: 18

            InGameSkin_Component { id: large1; width: 180; height: 288 }
            InGameSkin_Component { id: large2; width: 180; height: 288 }
            InGameSkin_Component { id: large3; width: 180; height: 288 }
            Picture { id: reward; width: 400; height: 288; fillMode: Picture.Fit }
        }
        BodyText { y: 420; width: parent.width; text: "이 패를 모두 먹으면 점수가 껑충!"; color: Theme.cream; font.pixelSize: Theme.largeSize }
    }
}
