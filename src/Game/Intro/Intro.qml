// The boot scene.
import QtQuick
import Gostop
import Theme

IntroScene {
    introContents: contents
    googleLogin: google
    guestLogin: guest
    overlay: attachments

    // A window of another shape shows the night sky of the scenery beside it, a shade darker.
    Backdrop {
        IntroBackdrop { anchors.fill: parent }
    }
    // The scenery keeps within its canvas, the leaves that blow in from beyond it included; the dialogs over it
    // darken the bands beside it too.
    Item {
        anchors.fill: parent
        clip: true

        IntroScenery { anchors.fill: parent }
    }

    IntroContents {
        id: contents
        anchors.fill: parent
        login: loginPanel
        progress: bar
        progressText: bar.label
        versionText: version

        IntroProgressBar {
            id: bar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 220 }
            share: contents.progressShare
        }
        Column {
            id: loginPanel
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
            width: 720
            spacing: Theme.gap
            visible: false

            TextButton {
                id: google
                objectName: "googleLogin"
                width: parent.width
                text: "Google 계정으로 로그인"

                QuickButtonSound {}
            }
            TextButton {
                id: guest
                objectName: "guestLogin"
                width: parent.width
                look: "pale"
                text: "게스트로 시작하기"

                QuickButtonSound {}
            }
        }
        BodyText {
            id: version
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            color: Theme.paperDark
            font.pixelSize: Theme.captionSize
        }
    }

    // The developer tools attach here.
    Item { id: attachments; anchors.fill: parent }

    IntroPopupList {
        maintenancePopup: "Intro/MaintenancePopupView"
        majorPatchPopup: "Intro/MajorPatchPopup"
        minorPatchPopup: "Popup/MinorPatchPopup"
        policyTermsPopup: "Intro/PolicyTermsPopupView"
        bannerPopup: "Intro/BannerPopupView"
    }
    PopupManager { anchors.fill: parent }
}
