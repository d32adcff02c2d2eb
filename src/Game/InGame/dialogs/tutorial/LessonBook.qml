// The explanation pages, as each edition's page set dresses them. Each page fills the set, which is 800 by 1100 units.
import QtQuick
import Gostop
import Theme

TutorialPage {
    id: book

    anchors.fill: parent
    pageList: [months, turn, kinds, sets, luck, risks, goStop, penalties]

    LessonPage {
        id: months

        heading: "같은 달끼리 짝이에요"
        moral: "화투는 열두 달, 달마다 네 장이에요.\n왼쪽 아래 숫자가 같으면 짝!"

        Grid {
            anchors.centerIn: parent
            columns: 3
            columnSpacing: 18
            rowSpacing: 14

            Repeater {
                model: ["송학", "매조", "벚꽃", "흑싸리", "난초", "모란", "홍싸리", "공산", "국화", "단풍", "오동", "비"]

                Column {
                    readonly property int first: index * 4

                    spacing: 6

                    BodyText {
                        text: (index + 1) + "월 " + modelData
                        color: Theme.goldLight
                        font.pixelSize: Theme.smallSize
                    }
                    LessonCards { cardWidth: 90; step: 48; cards: [first + 3, first + 2, first + 1, first] }
                }
            }
        }
    }
    LessonPage {
        id: turn

        heading: "내고, 뒤집고, 가져와요"
        moral: "먹을 수 있는 패에는 화살표가 떠요.\n짝이 없는 패는 바닥에 남아요."

        LessonTurn {}
    }
    LessonPage {
        id: kinds

        heading: "모으면 점수가 나요"
        moral: "열끗, 띠, 피는 한 장 늘 때마다 1점씩 더!\n쌍피는 피 두 장으로 세요."

        LessonRows {
            rows: [[[0, 8, 28, 40, 44], "광", "gold", "3장 3점 (비광 끼면 2점)\n4장 4점, 5장 15점"],
                   [[16, 20, 24, 32, 36], "열끗", "orange", "5장부터 1점"],
                   [[1, 13, 21, 9, 37], "띠", "pink", "5장부터 1점"],
                   [[2, 6, 10, 22, 41], "피", "sky", "10장부터 1점"]]
        }
    }
    LessonPage {
        id: sets

        heading: "세 장이면 족보 완성"
        moral: "상대방이 두 장을 모았다면\n남은 한 장을 먼저 가져오세요!"

        LessonRows {
            rows: [[[4, 12, 29], "고도리 5점", "gold", "2월, 4월, 8월의 새"],
                   [[1, 5, 9], "홍단 3점", "red", "1월, 2월, 3월의 띠"],
                   [[21, 33, 37], "청단 3점", "blue", "6월, 9월, 10월의 띠"],
                   [[13, 17, 25], "초단 3점", "green", "4월, 5월, 7월의 띠"]]
        }
    }
    LessonPage {
        id: luck

        heading: "상대방 피를 뺏어 와요"
        moral: "이럴 때는 상대방의 피를\n한 장 가져와요."

        LessonRows {
            rows: [[[6, 4], "쪽", "pink", "짝 없이 낸 패의 짝을\n바로 뒤집었을 때", "lips"],
                   [[22, 23, 21, 20], "따닥", "gold", "한 차례에 같은 달\n네 장을 다 먹을 때", "bolt"],
                   [[38, 36, 26, 24], "싹쓸이", "sky", "바닥의 패를\n남김없이 먹을 때", "broom"],
                   [[10, 11, 9, 8], "폭탄", "red", "같은 달 세 장을 한 번에\n낼 때. 점수도 2배!", "bomb"]]
        }
    }
    LessonPage {
        id: risks

        heading: "판을 뒤집는 한 수"
        moral: "뻑으로 남은 세 장을 먹으면\n상대방의 피도 가져와요."

        LessonRows {
            rows: [[[18, 19, 17], "뻑", "orange", "먹으려는데 같은 달이 또!\n세 장 모두 바닥에 남아요", "dung"],
                   [[30, 29, 28], "흔들기", "green", "같은 달 세 장을 보여 주고\n이기면 점수 2배"],
                   [[42, 43, 41, 40], "총통", "violet", "같은 달 네 장을 받으면\n바로 이길 수 있어요", "crown"],
                   [[49, 48], "보너스", "gold", "피 두세 장 몫이고\n패를 한 장 더 받아요", "coin"]]
        }
    }
    LessonPage {
        id: goStop

        heading: "7점이 나면, 고? 스톱?"
        moral: "고를 했는데 상대방이 먼저 나면 고박!\n두 배로 잃으니 조심하세요."

        LessonCards { x: 40; y: 40; cards: [4, 12, 29] }
        DisplayText { x: 400 - width / 2; y: 84; text: "+"; size: 64 }
        LessonCards { x: 440; y: 40; cards: [0, 28, 44] }
        Repeater {
            model: [[200, "고도리 5점"], [600, "비삼광 2점"]]

            BodyText {
                x: modelData[0] - width / 2
                y: 218
                text: modelData[1]
                color: Theme.goldLight
                font.pixelSize: Theme.smallSize
            }
        }
        DisplayText { anchors.horizontalCenter: parent.horizontalCenter; y: 276; text: "모두 7점!" }
        Repeater {
            model: [["고!", "green", "flame", "1고 +1점, 2고 +2점\n3고부터 2배씩!"], ["스톱!", "red", "stop", "지금 점수로\n바로 이겨요"]]

            Panel {
                x: 26 + index * 382
                y: 430
                width: 366
                height: 424
                look: "night"

                Column {
                    anchors.centerIn: parent
                    width: parent.width
                    spacing: 8

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 150
                        height: 150
                        source: "Effect/Sprites/" + modelData[2]
                    }
                    DisplayText { width: parent.width; text: modelData[0]; look: modelData[1]; size: 84 }
                    BodyText {
                        width: parent.width
                        text: modelData[3]
                        color: Theme.cream
                        font.pixelSize: Theme.smallSize
                    }
                }
            }
        }
    }
    LessonPage {
        id: penalties

        heading: "박을 씌우면 두 배!"
        moral: "상대방의 돈을 모두 따면 레벨이 올라요.\n이제 " + book.brandName + " 한 판 쳐 볼까요?"

        LessonRows {
            rows: [[[0, 28, 40], "광박", "gold", "광으로 점수를 냈는데\n상대방은 광이 없을 때"],
                   [[2, 6, 10, 14, 18, 22, 41, 47], "피박", "sky", "피로 점수를 냈는데\n상대방 피가 1~7장일 때"],
                   [[16, 20, 24, 32, 45, 29, 36], "멍박", "orange", "열끗을 7장 이상\n모았을 때"]]
        }
    }
}
