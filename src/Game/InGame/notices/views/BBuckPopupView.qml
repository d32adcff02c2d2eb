import QtQuick
import Gostop
import Theme

BBuckPopup {
    anchors.fill: parent
    canvasGroup: panel.face
    autoClose: true
    titleText: heading
    titleTextTag: TMPText_Tag { inputText: "{0}"; tags: ["<size=84><color=" + Theme.vivid.orange + ">"] }
    moneyText: money
    myMoneyColor: Theme.vivid.gold
    otherMoneyColor: Theme.blueLight
    bbuck3GameEndObj: gameEnd

    NoticePanel {
        id: panel

        NoticeEmblem { name: "dung" }
        NoticeText { id: heading; tags: true; font.pixelSize: Theme.headingSize; lineHeight: 1 }
        NoticeText { id: money; font.pixelSize: 64; fontSizeMode: Text.HorizontalFit; wrapMode: Text.NoWrap }
        NoticeText { id: gameEnd; text: "뻑 세 번으로 이번 판이 끝났어요." }
    }
}
