// The menu, all on one sheet. From the top: the player, the account, sound, the settings of play, the skin, the
// buttons that lead elsewhere, and the version.
import QtQuick
import Gostop
import Theme
import "player"
import "toggles"
import "../../online/account"

SettingLayer {
    anchors.fill: parent
    popup: menu
    settingPlayInfo: player
    labelVersion: version
    labelSkinName: skinName
    pushButton: alarm
    difficultyLevel: choices.difficultyRow
    adContents: [ad]
    buttonClose: close
    buttonAccountLink: account.linkButton
    buttonRecord: record
    buttonAchievement: achievements
    buttonRank: rank
    buttonSkin: skin
    buttonReview: review
    buttonService: service
    buttonInvite: invite
    buttonQuit: quit
    buttonAd: ad
    buttonUpdateOn: newVersion
    buttonUpdateOff: upToDate

    component Action: MenuActionView { width: parent.width / 6 }
    component Switch: SwitchView { width: (parent.width + parent.spacing) / parent.count - parent.spacing }
    component SmallButton: TextButton { width: 280; height: 100 }

    Dim {
        id: menu
        visible: false
        onVisibleChanged: if (visible) entrance.restart()

        NumberAnimation { id: entrance; target: sheet; property: "scale"; from: 0.92; to: 1; duration: 160; easing.type: Easing.OutBack }
        DialogFrame {
            id: sheet
            objectName: "menuSheet"
            anchors.verticalCenterOffset: 12
            width: 1060
            padding: 84
            spacing: 14
            title: "메뉴"
            overlay: CloseButton { id: close; objectName: "closeMenu" }

            SettingPlayInfoView { id: player; width: parent.width }
            TextButton {
                id: ad
                objectName: "menuAd"
                width: parent.width
                height: 104
                text: "광고 보고 포인트 받기"

                Picture { x: 170; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64; source: "Menu/video"; color: Theme.lacquer }
            }
            SettingAccountInfoView { id: account; width: parent.width; height: 128 }
            Row {
                readonly property int count: alarm.visible ? 3 : 2

                width: parent.width
                spacing: 14

                Switch { id: music; name: "music"; text: "배경음"; icon: "Menu/music"; Setting_Toggle_BGM { changer: music } }
                Switch { id: effects; name: "effects"; text: "효과음"; icon: "Menu/speaker"; Setting_Toggle_SFX { changer: effects } }
                Switch { id: alarm; name: "alarm"; text: "알림"; icon: "Menu/bell"; Setting_Toggle_Alarm { changer: alarm } }
            }
            ChoicesView { id: choices; width: parent.width }
            ChoiceRowView {
                text: "스킨"

                BodyText { id: skinName; width: parent.width - skin.width; height: parent.height; lineHeight: 1 }
                TextButton { id: skin; objectName: "skin"; width: 210; height: 100; look: "pale"; text: "변경" }
            }
            Divider { width: parent.width }
            Row {
                width: parent.width

                Action { id: record; objectName: "record"; text: "내 기록"; icon: "Menu/chart" }
                Action { id: achievements; objectName: "achievements"; text: "업적"; icon: "Menu/medal" }
                Action { id: rank; objectName: "rank"; text: "순위"; icon: "Menu/trophy" }
                Action { id: invite; objectName: "invite"; text: "친구 초대"; icon: "Menu/friend" }
                Action { id: review; objectName: "review"; text: "리뷰"; icon: "Menu/star" }
                Action { id: service; objectName: "service"; text: "고객센터"; icon: "Menu/help" }
            }
            Item {
                width: parent.width
                height: 92

                BodyText { id: version; x: 12; y: 8; height: 88; color: Theme.inkSoft; lineHeight: 1 }
                SmallButton { id: newVersion; objectName: "update"; x: 150; y: 8; text: "업데이트" }
                BodyText { id: upToDate; x: 150; y: 8; height: 88; text: "최신 버전"; color: Theme.inkSoft; font.pixelSize: Theme.smallSize; lineHeight: 1 }
                SmallButton { id: quit; objectName: "quit"; anchors.right: parent.right; y: 8; look: "red"; text: "게임 종료" }
            }
        }
    }
}
