// One line of the table's lettering, which shrinks to fit its width.
import QtQuick
import Gostop

Label {
    property int size: 34

    color: "#fff6e0"
    font { family: "NanumSquareRound"; bold: true; pixelSize: size }
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 22
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
