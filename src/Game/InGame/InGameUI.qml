// The table scene. Its layers are listed from the felt upwards.
import QtQuick
import Gostop
import "dialogs"
import "effects"
import "dealer"
import "hud"
import "notices"
import "../../results"
import "../../results/mission"

InGameScene {
    overlay: attachments

    TableLayout { id: table }
    GostopLogic {}
    FromLogic {}
    BotPlayer {}
    InGameSkinManager { runtimeLoad_Component: loader }
    RuntimeLoad_Component { id: loader; runtimeLoadInfoList: [topBar.levelBadge] }

    // A window of another shape shows the felt beside the table too, a shade darker, as the table's own felt is towards
    // its edges.
    Backdrop {
        InGameSkin_Component {
            anchors.fill: parent
            isBackground: true
            spriteName: "felt"
            fillMode: Picture.Crop
            detail: 0.5
            color: Qt.rgba(0.6, 0.6, 0.6)
        }
    }
    // The table keeps within its canvas, cards that fly in from beyond it included; the result, the menu and the
    // dialogs over it darken the bands beside it too.
    Item {
        anchors.fill: parent
        clip: true

        BackgroundLayer {
            anchors.fill: parent

            InGameSkin_Component { anchors.fill: parent; isBackground: true; spriteName: "felt"; fillMode: Picture.Crop }
        }

        BgCardAreaView { anchors.fill: parent }

        // The mission panel, which the cards fly over.
        MissionLayerView { anchors.fill: parent; bannerStage: aboveCards }

        DealerLayerView { anchors.fill: parent }

        TopLayerView { id: topBar; width: table.topBar.width; height: table.topBar.height }
        RoomInfoLayerView { anchors.fill: parent }

        Item { id: aboveCards; anchors.fill: parent }
        EffectLayerView { anchors.fill: parent }
        NotiLayerView { anchors.fill: parent }
    }

    // The result of a game.
    ResultLayerView { anchors.fill: parent }

    // The settings menu and the developer tools attach here.
    Item { id: attachments; anchors.fill: parent }

    InGamePopupListView {}
    PopupManager { anchors.fill: parent }
}
