import QtQuick
import Gostop
import Theme

SkinSlot {
    width: 200
    height: 236
    thumbnailSprite: picture
    useObject: inUse
    selectObject: picked

    QuickButtonSound {}
    Rectangle { id: picked; width: parent.width; height: width; radius: 28; color: Theme.goldLight; border { width: 8; color: Theme.lacquer } }
    SkinPicture { id: picture; anchors { fill: picked; margins: 14 } }
    Rectangle {
        id: inUse
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 148
        height: 52
        radius: 26
        color: Theme.green
        border { width: 3; color: Theme.gold }

        BodyText { anchors.fill: parent; text: "사용 중"; color: Theme.cream; font.pixelSize: Theme.captionSize; lineHeight: 1 }
    }
}
