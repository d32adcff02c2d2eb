// One player record on a plate: the level medal and the name above the figures.
import QtQuick
import Gostop
import Theme

UserInfoUi {
    id: record

    component Figure: Item {
        property alias name: nameText.text
        property alias value: valueText

        width: parent.width
        height: 60

        BodyText { id: nameText; height: parent.height; color: Theme.inkSoft; font.pixelSize: Theme.smallSize }
        BodyText {
            id: valueText
            anchors { fill: parent; leftMargin: nameText.width + 12 }
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
        }
    }

    anchors.horizontalCenter: parent.horizontalCenter
    width: 560
    height: column.height + 2 * column.y
    nickName: nameLabel
    winRateLabel: winRate.value
    moneyLabel: money.value
    pointLabel: points.value

    Panel { anchors.fill: parent; look: "inset" }
    Column {
        id: column
        x: 22
        y: 26
        width: parent.width - 2 * x
        spacing: 6

        RuntimeLoadObject {
            id: medal
            anchors.horizontalCenter: parent.horizontalCenter
            width: 130
            height: 130
            info: RuntimeLoadInfo {
                parentRoot: medal
                gameObjectPrefab: ProjectLoad_ScriptableObject {
                    alder: "LevelView"; birch: alder; cedar: alder; maple: alder; willow: alder
                }
                onAction: level => {
                    level.anchors.fill = medal
                    record.LoadFinishLevel(level)
                }
            }
        }
        BodyText {
            id: nameLabel
            width: parent.width
            height: 64
            font.pixelSize: Theme.largeSize
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            elide: Text.ElideRight
        }
        Divider { width: parent.width }
        Figure { id: winRate; name: "승률" }
        Figure { id: money; name: "머니" }
        Figure { id: points; name: "포인트" }
    }
}
