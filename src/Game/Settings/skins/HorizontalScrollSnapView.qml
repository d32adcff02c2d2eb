import QtQuick
import Gostop
import Theme

HorizontalScrollSnap {
    id: snap

    required property real pageWidth
    required property real gap
    readonly property real step: pageWidth + gap

    function offsetOf(page: int): real {
        return (page - 1) * step
    }

    content: pages
    onCurrentPageChanged: if (!glide.running) strip.contentX = offsetOf(currentPage)
    onGlideRequested: page => {
        glide.to = offsetOf(page)
        glide.restart()
    }

    component Arrow: IconButton {
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -18 }
        width: 92

        QuickButtonSound {}
    }

    Flickable {
        id: strip
        anchors.horizontalCenter: parent.horizontalCenter
        width: 3 * snap.step - snap.gap
        height: parent.height
        contentWidth: snap.pageCount * snap.step - snap.gap
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        onDragStarted: glide.stop()
        onMovementEnded: snap.ChangePage(Math.round(contentX / snap.step) + 1)

        Row { id: pages; spacing: snap.gap }
    }
    NumberAnimation { id: glide; target: strip; property: "contentX"; duration: 200; easing.type: Easing.OutQuad }
    Arrow {
        objectName: "previousPage"
        icon: Theme.sprite("icon_left")
        interactable: snap.currentPage > 1
        onClicked: snap.ChangePage(snap.currentPage - 1)
    }
    Arrow {
        objectName: "nextPage"
        anchors.right: parent.right
        icon: Theme.sprite("icon_right")
        interactable: snap.currentPage < snap.pageCount - 2
        onClicked: snap.ChangePage(snap.currentPage + 1)
    }
}
