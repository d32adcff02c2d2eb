// The one line that a dialog or a section is about.
import QtQuick
import Theme

BodyText {
    color: Theme.lacquer
    font.pixelSize: Theme.headingSize
}
