// A card that cannot capture is dimmed; one that can has an arrow on top, or a word for anything special.
// Each mark exists only while it shows, and comes to rest after a few hops, so that a waiting table draws nothing.
import QtQuick
import Gostop
import Theme

CardHints {
    id: hints

    readonly property var effects: ({
        CardEffect_EatOpen: { word: "", color: "#ffd75e" },
        CardEffect_EatBbuck: { word: "뻑", color: "#e8590c" },
        CardEffect_Bomb: { word: "폭탄", color: "#d81e1e" },
        CardEffect_DoubleBomb: { word: "폭탄", color: "#a3125e" }
    })
    readonly property var advice: effects[effect] ?? (shake ? { word: "흔들", color: "#0f9d6e" }
                                                    : eatLock ? { word: "굳은", color: "#2478e0" } : null)

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.night
        opacity: hints.notMyPhase ? 0.26 : hints.noEat ? 0.28 : hints.noEatSub ? 0.16 : 0
    }
    // Sets a captured card off from the one that it overlaps.
    Rectangle { visible: hints.eated; x: -5; y: 8; width: 6; height: parent.height - 16; color: "#80000000" }

    Loader {
        anchors.fill: parent
        active: hints.advice !== null
        sourceComponent: Item {
            id: advice

            readonly property color tone: hints.advice?.color ?? "transparent"
            readonly property string word: hints.advice?.word ?? ""

            CaptureArrow {
                x: parent.width / 2
                color: advice.tone
                pointing: advice.word === ""

                Tag { visible: advice.word !== ""; x: -width / 2; y: -32; size: 60; text: advice.word; color: advice.tone }
            }
        }
    }
    // The last two cards of the month are both in the hand.
    Loader {
        x: 8
        y: 64
        active: hints.cut
        sourceComponent: Tag { size: 54; text: "짝"; color: "#2478e0" }
    }
    Loader {
        x: 4
        y: 176
        active: hints.mission || hints.noEatMission
        sourceComponent: Tag { size: 52; text: "미션"; color: hints.mission ? "#8a2be2" : "#625a70" }
    }
}
