// Outlined lettering for calls, scores and money, readable on anything.
import QtQuick
import Gostop
import Theme

Lettering {
    // "gold", "white", "red", "blue" or "green".
    property string look: "gold"
    property int size: Theme.displaySize
    readonly property var inks: ({
        gold: [Theme.paperLight, "#f7b731", Theme.lacquerDark],
        white: ["white", Theme.paper, Theme.night],
        red: ["#ff9a76", "#e02a12", Theme.night],
        blue: ["#e8f4ff", Theme.blueLight, "#10264d"],
        green: ["#eaffd9", "#7fd66b", Theme.greenDark]
    })[look]

    font { family: Theme.displayFont; pixelSize: size; bold: true; letterSpacing: size / 24 }
    topColor: inks[0]
    bottomColor: inks[1]
    outlineColor: inks[2]
    outlineWidth: Math.max(3, size / 14)
}
