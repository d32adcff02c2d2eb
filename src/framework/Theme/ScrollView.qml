// Scrolls its children up and down, with a bar while there is more than fits.
import QtQuick
import Theme

Flickable {
    id: view

    clip: true
    contentWidth: width
    contentHeight: contentItem.childrenRect.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    children: Rectangle {
        anchors.right: parent.right
        width: 12
        height: view.height
        visible: view.contentHeight > view.height
        radius: 6
        color: Theme.paperDark

        Rectangle {
            y: view.visibleArea.yPosition * view.height
            width: parent.width
            height: view.visibleArea.heightRatio * view.height
            radius: parent.radius
            color: Theme.goldDark
        }
    }
}
