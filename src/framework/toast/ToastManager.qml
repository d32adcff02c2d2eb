import QtQuick
import Gostop

ToastManager {
    anchors.fill: parent
    toastPrefab: "Toast/ToastPopup"
    updatePrefab: "Toast/UpdateToastPopup"
    normalToastroot: passing
    staticToastroot: staying

    Item { id: staying; y: 30; width: parent.width }
    Item { id: passing; width: parent.width }
}
