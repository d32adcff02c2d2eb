// The two ways to pay for an offer. Without the ad's button, the other takes the whole width.
import QtQuick
import Gostop
import Theme
import "../badges"

Row {
    id: offer

    property string action
    readonly property alias cost: costLabel
    readonly property alias pointButton: points
    readonly property alias adButton: ad

    signal paid
    signal watched

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
    spacing: 16

    ResultButton {
        id: points
        objectName: "resultPoint"
        width: ad.visible ? 420 : 600
        look: "red"
        onClicked: offer.paid()

        Row {
            anchors.centerIn: parent
            spacing: 18

            BodyText { height: 70; text: offer.action; color: Theme.cream; font.pixelSize: Theme.largeSize }
            Rectangle {
                width: Math.max(176, costLabel.width + 100)
                height: 70
                radius: 35
                color: Theme.night

                Rectangle {
                    x: 9; y: 9; width: 52; height: 52; radius: 26
                    color: Theme.goldLight
                    border { width: 4; color: Theme.gold }

                    BodyText { anchors.centerIn: parent; text: "P"; font.pixelSize: Theme.smallSize }
                }
                TaggedText { id: costLabel; anchors { centerIn: parent; horizontalCenterOffset: 24 } }
            }
        }
    }
    ResultButton {
        id: ad
        objectName: "resultAd"
        width: 330
        look: "green"
        onClicked: offer.watched()

        Row {
            anchors.centerIn: parent
            spacing: 14

            Picture { width: 56; height: 56; source: "Results/icon_video" }
            BodyText { height: 56; text: "광고 보기"; color: Theme.cream }
        }
    }
}
