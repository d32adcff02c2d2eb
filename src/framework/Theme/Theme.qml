// The one home of the game's colours, fonts and measures. Lengths are units of the canvas, which is 1080 wide.
pragma Singleton
import QtQuick

QtObject {
    readonly property color paper: "#fbefd0"
    readonly property color paperLight: "#fffaea"
    readonly property color paperDark: "#ead5a4"
    readonly property color lacquer: "#b3200f"
    readonly property color lacquerLight: "#ea5238"
    readonly property color lacquerDark: "#5d0f08"
    readonly property color gold: "#e2b04a"
    readonly property color goldLight: "#ffe9a3"
    readonly property color goldDark: "#a8741f"
    readonly property color green: "#175c3a"
    readonly property color greenLight: "#389565"
    readonly property color greenDark: "#08281a"
    readonly property color blue: "#1f4f9c"
    readonly property color blueLight: "#8cc4ff"
    readonly property color night: "#24110a"

    // Text on paper, and on anything dark.
    readonly property color ink: "#3a2212"
    readonly property color inkSoft: "#75583a"
    readonly property color cream: "#fff6dc"

    // The loud colours of effects and their lettering.
    readonly property var vivid: ({
        red: "#ff3b26", orange: "#ff8a1f", gold: "#ffc928", green: "#4fd648", sky: "#46c8ff", blue: "#3d7bff",
        violet: "#b565ff", pink: "#ff5c9e", brown: "#a9652a", ash: "#a3a9b8"
    })

    readonly property color dim: "#cc000000"
    readonly property color lightDim: "#66000000"

    readonly property string bodyFont: "NanumSquareRound"
    readonly property string displayFont: "NanumSquare"

    // No text is smaller than the caption size.
    readonly property int captionSize: 28
    readonly property int smallSize: 34
    readonly property int bodySize: 40
    readonly property int largeSize: 46
    readonly property int headingSize: 54
    readonly property int displaySize: 96

    readonly property int gap: 32
    readonly property int dialogWidth: 960
    // Dialogs keep below the toasts' top slot, which ends 169 units down, and this far above the bottom edge.
    readonly property int toastClearance: 180
    // The dialog frames in sight, which the passing toasts keep above.
    property var shownDialogs: []
    readonly property int screenMargin: 20
    readonly property int buttonWidth: 360
    readonly property int buttonHeight: 132

    // In milliseconds: how quickly a control answers a touch.
    readonly property int touchTime: 90
    readonly property real pressedScale: 0.94

    // The `source` of a picture from the dialog atlas.
    function sprite(name: string): string {
        return "SpriteAtlas/Common/Popup_Common/" + name
    }
}
