// The popup of a game that nobody won.
import QtQuick
import Gostop
import Theme

ResultPopup_Draw {
    id: draw

    visible: false
    moneyPerpoint: stake
    nextMultiple: promise
    nextMultipleImage: twice

    ResultSheet {
        crest: "Results/crest_draw"
        ribbon: "Results/ribbon_calm"
        title.text: "나가리!"
        title.look: "white"
        isLit: false

        // Without a next game's multiple to promise, the stake alone needs no more than a strip.
        Panel {
            width: parent.width
            height: promise.visible ? 320 : stake.y + stake.height + 22
            look: "night"

            BodyText { id: stake; x: 40; y: 22; height: 56; color: Theme.paperDark; font.pixelSize: Theme.smallSize }
            Row {
                id: promise
                objectName: "nextMultiple"
                anchors { centerIn: parent; verticalCenterOffset: 16 }

                DisplayText { height: twice.height; text: "다음 판"; size: 84; look: "white" }
                Picture { id: twice; width: 348; height: 203 }
            }
        }
        BodyText { width: parent.width; height: 90; text: "승부를 가리지 못했어요." }
        NextButton { onClicked: draw.OnNext() }
    }
}
