// A whole turn, played out each time the page is shown: a card from the hand, one from the pile, and both pairs are
// taken. Then it rests on the taken pairs, so that a player who reads costs nothing.
import QtQuick
import Theme
import "../../cards"
import "../../notices"

Item {
    id: turn

    // 0 before the turn, then one for each of its three steps.
    property int step: 0

    anchors.fill: parent

    component Piece: CardPicture {
        // Where it lies at each step.
        required property var path

        x: path[turn.step][0]
        y: path[turn.step][1]
        width: 120
        Behavior on x { enabled: turn.step > 0; NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        Behavior on y { enabled: turn.step > 0; NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
    }
    component Caption: BodyText { color: Theme.goldLight; font.pixelSize: Theme.smallSize }

    SequentialAnimation {
        running: turn.visible

        PropertyAction { target: turn; property: "step"; value: 0 }
        PauseAnimation { duration: 700 }
        NumberAnimation { target: turn; property: "step"; from: 0; to: 3; duration: 4200 }
    }

    DisplayText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        size: 52
        text: ["바닥과 같은 달 패를 찾아요", "1. 손패를 한 장 내요", "2. 더미에서 한 장 뒤집어요", "3. 짝이 맞은 패를 가져와요"][turn.step]
    }
    Caption { x: 40; y: 130; text: "바닥" }
    Caption { x: 40; y: 580; text: "내 손패" }
    Caption { x: 470; y: 580; text: "먹은 패" }
    Panel { x: 450; y: 626; width: 326; height: 228; look: "night" }

    CardPicture { x: 180; y: 140; width: 120; cardIndex: 22 }
    CardPicture { x: 560; y: 370; width: 120; cardIndex: 38 }
    CardPicture { x: 346; y: 258; width: 120; cardIndex: 62 }
    LessonCards { x: 40; y: 644; cardWidth: 120; cards: [13, 42] }

    Piece { cardIndex: 30; path: [[130, 360], [130, 360], [130, 360], [468, 644]] }
    Piece { cardIndex: 10; path: [[540, 130], [540, 130], [540, 130], [582, 644]] }
    Piece { cardIndex: 28; path: [[288, 620], [172, 376], [172, 376], [520, 644]] }
    Piece { cardIndex: turn.step < 2 ? 62 : 9; path: [[340, 250], [340, 250], [582, 146], [638, 644]] }

    // The arrow that the table puts over a hand card that can capture, as the words below the picture promise.
    CaptureArrow {
        x: 288 + 60
        y: 620
        scale: 0.6
        visible: turn.step === 0
        color: "#ffd75e"
        running: turn.visible
    }
}
