import QtQuick
import Gostop
import Theme

MyRecordPopup {
    buttonList: [ok]
    totalPlayCount: total.first
    totalWinLose: total.second
    totalWinLoseRate: total.rate
    todayWinLose: today.first
    todayDeltaMoney: today.second
    todayWinLoseRate: today.rate
    kwang5: fiveBrights.count
    kwangScore: brights.count
    godori: birds.count
    hongdan: redRibbons.count
    chungdan: blueRibbons.count
    chodan: grassRibbons.count
    jjock: kisses.count
    ddadak: doubles.count
    bbuck: heaps.count
    stealPee: thefts.count

    component Figure: BodyText {
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.captionSize
        wrapMode: Text.NoWrap
        lineHeight: 1
    }

    // Two lines about a span of games, and its win rate.
    component Summary: Panel {
        property alias text: caption.text
        readonly property Item first: firstLine
        readonly property Item second: secondLine
        readonly property Item rate: rateLabel

        width: parent.width
        height: 200

        Figure { id: caption; x: Theme.gap; y: 24; color: Theme.goldLight; font.pixelSize: Theme.smallSize }
        Figure { id: firstLine; x: Theme.gap; y: 70; width: 470; horizontalAlignment: Text.AlignLeft; color: Theme.cream; font.pixelSize: Theme.largeSize }
        Figure { id: secondLine; x: Theme.gap; y: 130; width: 470; horizontalAlignment: Text.AlignLeft; color: Theme.cream }
        Figure { anchors.horizontalCenter: rateLabel.horizontalCenter; y: 40; text: "승률"; color: Theme.goldLight; font.pixelSize: Theme.smallSize }
        DisplayText { id: rateLabel; anchors { right: parent.right; rightMargin: 20 } y: 78; width: 280; height: 90; size: 66; outlineColor: Theme.night }
    }

    component Tally: Panel {
        property alias text: caption.text
        property alias picture: emblem.source
        readonly property Item count: countLabel

        width: (parent.width - parent.spacing) / 2
        height: 116
        look: "inset"

        Picture { id: emblem; x: 20; y: 14; width: 80; height: 88; fillMode: Picture.Fit }
        Figure { id: caption; x: 116; y: 18; color: Theme.inkSoft; font.pixelSize: Theme.smallSize }
        Figure { id: countLabel; x: 116; y: 56; width: parent.width - x - 20; horizontalAlignment: Text.AlignLeft }
    }

    DialogFrame {
        title: "내 기록"
        padding: 84
        spacing: 16

        Summary { id: total; text: "통산 전적"; look: "green" }
        Summary { id: today; text: "오늘 전적과 손익"; look: "lacquer" }
        Grid {
            width: parent.width
            columns: 2
            spacing: 12

            Tally { id: fiveBrights; text: "오광"; picture: "Effect/Sprites/crown" }
            Tally { id: brights; text: "광 점수"; picture: "Effect/Sprites/bright" }
            Tally { id: birds; text: "고도리"; picture: "Effect/Sprites/bird" }
            Tally { id: redRibbons; text: "홍단"; picture: "Cards/card_1" }
            Tally { id: blueRibbons; text: "청단"; picture: "Cards/card_21" }
            Tally { id: grassRibbons; text: "초단"; picture: "Cards/card_13" }
            Tally { id: kisses; text: "쪽"; picture: "Effect/Sprites/lips" }
            Tally { id: doubles; text: "따닥"; picture: "Effect/Sprites/blast" }
            Tally { id: heaps; text: "뻑"; picture: "Effect/Sprites/dung" }
            Tally { id: thefts; text: "피 뺏기"; picture: "Effect/Sprites/broom" }
        }
        ButtonRow { DialogButton { id: ok; text: "확인" } }
    }
}
