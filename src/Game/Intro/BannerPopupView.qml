import QtQuick
import Gostop
import Theme

BannerPopup {
    objectName: "BannerPopup"
    buttonList: [close]
    title: frame.titleLabel
    bannerImage: image
    defaultImage: "icon"
    imageButton: link
    todayNotShowToggle: notToday
    defaultbannerImageSize: Qt.size(link.width - 24, link.height - 24)

    DialogFrame {
        id: frame

        Button {
            id: link
            objectName: "bannerImage"
            width: parent.width
            height: width
            interactable: false

            Panel { anchors.fill: parent; look: "inset" }
            ImageDownload { id: image; anchors.centerIn: parent; width: 400; height: 400; fillMode: Picture.Fit }
        }
        CheckBox {
            id: notToday
            objectName: "notToday"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "오늘 하루 보지 않기"
        }
        ButtonRow {
            DialogButton { id: close; text: "닫기" }
        }
    }
}
