// One page of the tutorial: a heading, a picture on a piece of felt, and a line or two below it.
import QtQuick
import Theme

Item {
    default property alias picture: felt.data
    property alias heading: headingText.text
    property alias moral: moralText.text

    anchors.fill: parent

    data: [
        Heading { id: headingText; width: parent.width },
        Panel { id: felt; y: 84; width: parent.width; height: 880; look: "green" },
        BodyText {
            id: moralText
            anchors { top: felt.bottom; bottom: parent.bottom; topMargin: 20 }
            width: parent.width
        }
    ]
}
