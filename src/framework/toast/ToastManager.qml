import QtQuick
import Gostop
import Theme

ToastManager {
    anchors.fill: parent
    toastPrefab: "Toast/ToastPopup"
    updatePrefab: "Toast/UpdateToastPopup"
    normalToastroot: passing
    staticToastroot: staying

    Item { id: staying; y: 30; width: parent.width }
    // The passing toasts line up below the update toast while it stays, and slide in from under it, so that
    // neither hides the other. They end above the dialogs in sight: a toast that a newer one pushes down a slot
    // slides away under a dialog's top edge rather than over its title and close button. The top slot (with the gap
    // below it, 176 units) always stays.
    Item {
        id: passing
        readonly property Item update: staying.children.length > 0 ? staying.children[0] : null
        readonly property real dialogsTop: Theme.shownDialogs.reduce((top, dialog) => Math.min(top, dialog.shownTop), parent.height)

        y: update ? staying.y + update.y + update.height : 0
        width: parent.width
        height: Math.max(176, dialogsTop - y)
        clip: true
    }
}
