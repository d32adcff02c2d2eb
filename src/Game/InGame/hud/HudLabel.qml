// One line of the table's lettering, which shrinks to fit its width.
import QtQuick
import Gostop
import Theme

Label {
    property int size: Theme.smallSize

    color: Theme.cream
    font { family: Theme.bodyFont; bold: true; pixelSize: size }
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.captionSize
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
