import QtQuick
import Gostop

ToastManager {
    anchors.fill: parent
    toastPrefab: "Toast/ToastPopup"
    updatePrefab: "Toast/UpdateToastPopup"
    normalToastroot: passing
    staticToastroot: staying

    Item { id: staying; y: 30; width: parent.width }
    // The passing toasts line up below the update toast while it stays, and slide in from under it, so that
    // neither hides the other.
    Item {
        id: passing
        readonly property Item update: staying.children.length > 0 ? staying.children[0] : null

        y: update ? staying.y + update.y + update.height : 0
        width: parent.width
        height: parent.height - y
        clip: true
    }
}
