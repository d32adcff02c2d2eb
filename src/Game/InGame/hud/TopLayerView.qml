// The top bar, from the left: level, record, stake (which the room's layer writes), points and menu.
import QtQuick
import Gostop
import Theme

TopLayer {
    id: bar

    readonly property RuntimeLoadInfo levelBadge: RuntimeLoadInfo {
        type: RuntimeLoadInfo.Skin
        parentRoot: badgeAnchor
        gameObjectPrefab: SkinLoad_ScriptableObject { loadGameObjectList: SkinLoadGameObject { gameObject: "LevelView" } }
        onAction: instance => bar.RuntimeLoadEvent(instance)
    }

    winLose: winLoseLabel
    winRate: winRateLabel
    winningStreak: streakLabel
    point: pointLabel
    effectPoint: gain
    menu: menuButton

    component Coin: Rectangle {
        width: 64
        height: 64
        radius: 32
        color: Theme.goldLight
        border { width: 4; color: Theme.goldDark }

        HudLabel { anchors.centerIn: parent; text: "P"; size: 40; color: Theme.lacquerDark }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 1; color: Qt.darker(Theme.night, 1.5) }
        }

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.gold }
    }

    Item { id: badgeAnchor; x: 74; y: bar.height / 2 }
    HudLabel { id: winLoseLabel; x: 148; y: bar.height / 2 - 48; width: 272; height: 48; size: 36 }
    HudLabel { id: winRateLabel; x: 148; y: bar.height / 2; width: 272; height: 42; size: 30; color: Theme.paperDark }
    HudLabel { id: streakLabel; x: 436; y: bar.height / 2; width: 260; height: 42; size: 30; color: Theme.paperDark }

    Rectangle {
        id: purse
        anchors { right: menuButton.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
        width: 220
        height: 64
        radius: 32
        color: Theme.lightDim
        border { width: 2; color: Theme.goldDark }

        Coin {}
        HudLabel {
            id: pointLabel
            anchors { fill: parent; leftMargin: 72; rightMargin: 22 }
            horizontalAlignment: Text.AlignRight
            size: 38
        }
    }
    // A coin rises from the table into the purse, which swells as the new total appears.
    ResultEffect {
        id: gain
        x: purse.x
        y: purse.y
        animator: gainAnimator

        Coin { id: earned; opacity: 0 }
        Animator {
            id: gainAnimator

            AnimatorState {
                name: "run"

                ParallelAnimation {
                    NumberAnimation { target: earned; property: "opacity"; from: 0; to: 1; duration: 150 }
                    NumberAnimation { target: earned; property: "scale"; from: 2; to: 1; duration: 700; easing.type: Easing.InQuad }
                    NumberAnimation { target: earned; property: "y"; from: 170; to: 0; duration: 700; easing.type: Easing.InBack }
                }
            }
            AnimatorState {
                name: "hide"

                ParallelAnimation {
                    NumberAnimation { target: purse; property: "scale"; from: 1.2; to: 1; duration: 350; easing.type: Easing.OutBack }
                    NumberAnimation { target: earned; property: "opacity"; to: 0; duration: 100 }
                }
            }
        }
    }
    Button {
        id: menuButton
        objectName: "menu"
        anchors.right: parent.right
        width: 128
        height: bar.height

        Picture {
            anchors.centerIn: parent
            width: 84
            height: 84
            source: Theme.sprite("icon_menu")
            opacity: menuButton.interactable ? 1 : 0.35
            scale: menuButton.pressed ? Theme.pressedScale : 1
        }
    }
}
