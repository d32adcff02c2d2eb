// A line of a notice.
import QtQuick
import Theme

BodyText {
    width: parent.width
    color: Theme.cream
    font.pixelSize: Theme.largeSize
}
