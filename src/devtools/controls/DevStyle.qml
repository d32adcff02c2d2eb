// The one home of the developer tools' colours, fonts and measures: cool and flat, so never taken for the game.
pragma Singleton
import QtQuick

QtObject {
    readonly property color background: "#171a21"
    readonly property color bar: "#232833"
    readonly property color control: "#333b4b"
    readonly property color pressed: "#55627d"
    readonly property color well: "#0e1015"
    readonly property color line: "#414a5e"
    readonly property color accent: "#2b6fd4"
    readonly property color danger: "#b23a34"
    readonly property color dim: "#b3000000"

    readonly property color text: "#eef1f7"
    readonly property color softText: "#9aa5ba"
    readonly property color accentText: "#7db8ff"

    readonly property string font: "NanumGothic"
    readonly property string codeFont: "NanumGothicCoding"
    readonly property int smallSize: 28
    readonly property int bodySize: 34
    readonly property int titleSize: 42

    readonly property int gap: 16
    readonly property int radius: 12
    readonly property int controlHeight: 92
    readonly property int barHeight: controlHeight + 2 * gap

    // The z of what lies above the scenes.
    readonly property int menuLayer: 900
    readonly property int consoleLayer: 1000
}
