// The settings of play, each a row of choices.
import QtQuick
import Gostop

Column {
    readonly property Item difficultyRow: difficulty

    spacing: 12

    ChoiceRowView {
        id: difficulty
        text: "난이도"
        count: 3

        Setting_Toggle_Difficulty { changers: [low, middle, high] }
        ChoiceView { id: low; name: "difficultyLow"; text: "쉬움" }
        ChoiceView { id: middle; name: "difficultyMiddle"; text: "보통" }
        ChoiceView { id: high; name: "difficultyHigh"; text: "어려움" }
    }
    ChoiceRowView {
        text: "게임 속도"
        count: 3

        Setting_Toggle_Speed { changers: [slow, normal, fast] }
        ChoiceView { id: slow; name: "speedSlow"; text: "느리게" }
        ChoiceView { id: normal; name: "speedNormal"; text: "보통" }
        ChoiceView { id: fast; name: "speedFast"; text: "빠르게" }
    }
    ChoiceRowView {
        text: "손패 크기"

        Setting_Toggle_DeckSize { changers: [big, small] }
        ChoiceView { id: big; name: "handBig"; text: "크게" }
        ChoiceView { id: small; name: "handSmall"; text: "작게" }
    }
    ChoiceRowView {
        text: "손패 정렬"

        Setting_Toggle_DeckSort { changers: [fromLeft, fromRight] }
        ChoiceView { id: fromLeft; name: "handLeft"; text: "왼쪽" }
        ChoiceView { id: fromRight; name: "handRight"; text: "오른쪽" }
    }
    ChoiceRowView {
        text: "바닥패 정렬"

        Setting_Toggle_SubAlign { changers: [straight, scattered] }
        ChoiceView { id: straight; name: "floorStraight"; text: "반듯하게" }
        ChoiceView { id: scattered; name: "floorScattered"; text: "자연스럽게" }
    }
    ChoiceRowView {
        text: "미션"

        Setting_Toggle_Mission { changers: [missionOn, missionOff] }
        ChoiceView { id: missionOn; name: "missionOn"; text: "켬" }
        ChoiceView { id: missionOff; name: "missionOff"; text: "끔" }
    }
}
