// A sheet of paper in a lacquer frame, under a title plaque. Its children stand in a column, which gives it its height.
import QtQml as QtQml
import QtQuick
import Gostop
import Theme

DummyGraphic {
    id: frame

    default property alias content: column.data
    // For what is placed freely on the frame, such as a CloseButton.
    property alias overlay: overlayArea.data
    property alias title: titleText.text
    property alias spacing: column.spacing
    property int padding: 100
    readonly property Item titleLabel: titleText
    readonly property real contentWidth: width - 2 * padding

    // A toast never hides a dialog's title or its close button: a dialog that would reach into the toasts' slot moves
    // down, and one too tall for the rest of a short screen is shrunk to fit.
    readonly property real fit: parent ? Math.min(1, (parent.height - Theme.toastClearance - Theme.screenMargin) / (height + 26)) : 1
    readonly property real fitTop: y + height / 2 - fit * (height / 2 + 26)
    // The top of the plaque as it is seen, in the parent's units (the passing toasts keep above it).
    readonly property real shownTop: Math.max(Theme.toastClearance, fitTop)

    anchors.centerIn: parent
    width: Theme.dialogWidth
    height: column.y + column.height + 100
    transform: [
        Scale { origin.x: frame.width / 2; origin.y: frame.height / 2; xScale: frame.fit; yScale: frame.fit },
        Translate { y: frame.shownTop - frame.fitTop }
    ]

    function tellToasts(): void {
        const others = Theme.shownDialogs.filter(dialog => dialog !== frame);
        Theme.shownDialogs = visible ? others.concat([frame]) : others;
    }
    onVisibleChanged: tellToasts()
    QtQml.Component.onCompleted: tellToasts()
    QtQml.Component.onDestruction: Theme.shownDialogs = Theme.shownDialogs.filter(dialog => dialog !== frame)

    data: [
        Picture {
            anchors.fill: parent
            source: Theme.sprite("frame_9")
            border: 140
        },
        Picture {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 52; bottomMargin: 120 }
            visible: frame.height > 520
            opacity: 0.09
            source: Theme.sprite("plum_branch")
        },
        Column {
            id: column
            x: frame.padding
            y: plaque.visible ? 148 : 100
            width: frame.contentWidth
            spacing: Theme.gap
        },
        Picture {
            id: plaque
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            width: Math.min(Math.max(480, titleText.implicitWidth + 190), frame.width - 220)
            visible: titleText.text !== ""
            source: Theme.sprite("title_9")
            border: 84

            DisplayText {
                id: titleText
                anchors { fill: parent; leftMargin: 80; rightMargin: 80; bottomMargin: 8 }
                size: Theme.headingSize
                outlineColor: Theme.greenDark
                bottomColor: Theme.goldLight
            }
        },
        Item { id: overlayArea; anchors.fill: parent }
    ]
}
