// One page of the tutorial: a heading in the edition's colour, a picture on a piece of felt under two of the edition's
// leaves, and a line or two below it.
import QtQuick
import Gostop
import Theme

Item {
    id: page

    default property alias picture: felt.data
    property alias heading: headingText.text
    property alias moral: moralText.text
    // The page set, which knows the edition.
    readonly property TutorialPage book: parent

    anchors.fill: parent

    data: [
        Heading { id: headingText; width: parent.width; color: Qt.darker(page.book.accent, 1.15) },
        Panel { id: felt; y: 84; width: parent.width; height: 880; look: "green" },
        Repeater {
            model: [-1, 1]

            Picture {
                required property int modelData

                x: modelData < 0 ? -18 : page.width - width + 18
                y: felt.y - 22
                width: 72
                height: 72
                rotation: modelData * 24
                antialiasing: true
                source: page.book.edition + "/Atlas/title_leaf"
            }
        },
        BodyText {
            id: moralText
            anchors { top: felt.bottom; bottom: parent.bottom; topMargin: 20 }
            width: parent.width
        }
    ]
}
