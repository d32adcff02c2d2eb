// Offers a bankrupt player a new purse.
import QtQuick
import Gostop
import Theme

ResultPopup_Revive {
    id: revive

    component Purse: Panel {
        property alias caption: captionLabel.text
        readonly property alias amount: amountLabel
        default property alias button: foot.data

        height: 360
        look: "night"

        data: [
            BodyText { id: captionLabel; y: 26; width: parent.width; color: Theme.paperDark; font.pixelSize: Theme.smallSize },
            DisplayText { id: amountLabel; x: 16; y: 76; width: parent.width - 2 * x; height: 120; size: 84 },
            Item { id: foot; x: 20; y: 206; width: parent.width - 2 * x }
        ]
    }

    visible: false
    description: question
    normalMoney: free.amount
    videoMoney: earned.amount
    buttonNormal: freeButton
    buttonAd: earned
    buttonBirchOnly: onlyButton

    Dim {}
    ResultSheet {
        crest: "Effect/Sprites/purse"
        crestHeight: 390
        ribbon: "Results/ribbon_lose"
        title.text: "빈털터리!"
        title.look: "blue"
        isLit: false

        BodyText { id: question; width: parent.width; height: implicitHeight + 40; font.pixelSize: Theme.headingSize }
        Row {
            spacing: 16

            Purse {
                id: free
                width: earned.visible ? earned.width : question.width
                caption: "새 밑천"

                ResultButton { id: freeButton; objectName: "revive"; width: parent.width; look: "pale"; text: "그냥 부활"; onClicked: revive.OnRevive() }
                ResultButton { id: onlyButton; objectName: "revive"; width: parent.width; text: "부활하기"; onClicked: revive.OnRevive() }
            }
            Purse {
                id: earned
                width: (question.width - parent.spacing) / 2
                // With no loss to give back, the ad pays the same as the free revive.
                caption: amount.text === free.amount.text ? free.caption : "잃은 돈 그대로"

                ResultButton { objectName: "reviveAd"; width: parent.width; look: "green"; text: "광고 보고 부활"; onClicked: revive.OnVideo() }
            }
        }
    }
}
