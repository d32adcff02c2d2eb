import QtQuick
import Gostop
import Theme

TutorialPopup {
    id: tutorial
    startPage: offer
    tutorialPages: book
    startButton: start
    skipButton: skip
    leftButton: previous
    rightButton: next
    completeButton: complete
    touchTextObj: hint

    RuntimeLoadObject {
        info: RuntimeLoadInfo {
            parentRoot: pageArea
            gameObjectPrefab: ProjectLoad_ScriptableObject {
                objectName: "TutorialPages"
                alder: "Tutorial/TutorialPages_Alder"
                birch: "Tutorial/TutorialPages_Birch"
                cedar: "Tutorial/TutorialPages_Cedar"
                maple: "Tutorial/TutorialPages_Maple"
                willow: "Tutorial/TutorialPages_Willow"
            }
            onAction: pageSet => tutorial.LoadFinish(pageSet)
        }
    }

    DialogFrame {
        id: offer
        title: "어서 오세요"

        Item {
            width: parent.width
            height: 350

            // The five brights, fanned out.
            Repeater {
                model: [0, 8, 28, 40, 44]

                Picture {
                    required property int index
                    required property int modelData

                    x: (offer.contentWidth - width) / 2 + (index - 2) * 112
                    y: 14 + 7 * (index - 2) * (index - 2)
                    width: 176
                    height: width * implicitHeight / implicitWidth
                    rotation: (index - 2) * 9
                    antialiasing: true
                    source: "Cards/card_" + modelData + "+Skins/Classic/card_frame"
                }
            }
        }
        Heading { width: parent.width; text: "고스톱이 처음이신가요?" }
        BodyText { width: parent.width; text: "게임 방법을 차근차근 알려 드릴게요." }
        ButtonRow {
            TextButton { id: skip; objectName: "tutorialSkip"; look: "pale"; text: "건너뛰기" }
            TextButton { id: start; objectName: "tutorialStart"; text: "배워 보기" }
        }
    }

    DialogFrame {
        id: book
        width: 1000
        title: "게임 방법"

        Button {
            id: pageArea
            objectName: "tutorialPage"
            width: parent.width
            height: 1100
            onClicked: next.click()
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Repeater {
                model: tutorial.pageCount

                Rectangle {
                    required property int index

                    width: index + 1 === tutorial.pageIndex ? 52 : 20
                    height: 20
                    radius: 10
                    color: index + 1 === tutorial.pageIndex ? Theme.lacquer : Theme.gold
                }
            }
        }
        Item {
            width: parent.width
            height: Theme.buttonHeight

            IconButton { id: previous; objectName: "tutorialPrevious"; icon: Theme.sprite("icon_left") }
            BodyText {
                id: hint
                anchors.centerIn: parent
                text: "화면을 누르면 다음으로 넘어가요"
                color: Theme.inkSoft
                font.pixelSize: Theme.smallSize

                // It beckons for a few seconds, and then keeps still while the player reads.
                QVATweener { tweenType: QVATweener.ALPHA; toAlpha: 0.45; easeType: "easeInOutSine"; loopType: "pingPong"; loopCount: 3 }
            }
            TextButton {
                id: complete
                objectName: "tutorialComplete"
                anchors.centerIn: parent
                visible: tutorial.pageIndex >= tutorial.pageCount
                text: "게임 시작"
            }
            IconButton {
                id: next
                objectName: "tutorialNext"
                anchors.right: parent.right
                icon: Theme.sprite("icon_right")
            }
        }
    }
}
