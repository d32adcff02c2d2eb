import QtQuick
import Gostop
import Theme

ChangeSkinPopup {
    id: dialog

    buttonList: [cancel, ok]
    slotTemplate: SkinSlotView {}
    noScrollTransform: shelf
    noScrollGrap: 12
    horizontalScrollSnap: pages
    thumbnailSprite: preview
    skinName: name
    okButton: ok
    disableButton: unavailable

    DialogFrame {
        width: 1000
        padding: 80
        spacing: 24
        title: "스킨 변경"

        SkinPicture { id: preview; width: parent.width; height: width * 2 / 3 }
        Heading { id: name; width: parent.width; height: 70 }
        Item {
            id: shelf
            width: parent.width
            height: 236

            HorizontalScrollSnapView { id: pages; anchors.fill: parent; pageWidth: 200; gap: dialog.noScrollGrap }
        }
        ButtonRow {
            DialogButton { id: cancel; buttonType: PopupButton.CANCEL; text: "취소" }
            DialogButton { id: ok; text: "적용"; visible: false }
            TextButton { id: unavailable; text: "적용"; interactable: false }
        }
    }
}
