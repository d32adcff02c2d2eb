// The layer of effects: their three places, the overlays, and the two points at which they play.
import QtQuick
import Gostop
import Theme
import ".."
import "parts"

EffectLayer {
    effectController: controller

    TableLayout { id: table }
    Item { id: middle; x: table.centre.x; y: table.centre.y }
    Item { id: mySide; x: table.myEffect.x; y: table.myEffect.y }
    Item { id: otherSide; x: table.otherEffect.x; y: table.otherEffect.y }

    InGameEffectController {
        id: controller

        spineLoader: loader
        centerTranform: middle
        myTransform: mySide
        otherTransform: otherSide
    }

    SpineEffectLoader {
        id: loader

        anchors.fill: parent
        syncSkeletonGraphic: awaited
        showSkeletonGraphic: free
        effectBoom: boom
        effectFlash: flash
        effectFocus: focusLines
        effectCircle: circle

        EffectOverlay {
            id: boom

            objectName: "effectBoom"
            centre: awaited
            flash: Theme.vivid.orange
            flashDelay: 380

            Item { EffectBurst { name: "flame"; size: 150; count: 16; delay: 380; distance: 1000; spin: 40 } }
        }
        EffectOverlay {
            id: flash

            objectName: "effectFlash"
            centre: awaited
            flash: "white"

            Item { EffectWave { name: "spark"; size: 2400; detail: 0.25; life: 600 } }
        }
        EffectOverlay {
            id: focusLines

            objectName: "effectFocus"
            centre: awaited

            Item {
                EffectProp {
                    name: "focus"
                    size: 2900
                    detail: 0.5
                    opacity: 0.5

                    NumberAnimation on scale {
                        from: 1
                        to: 1.12
                        duration: 160
                        loops: 10
                        easing.type: Easing.SineCurve
                    }
                }
            }
        }
        EffectOverlay {
            id: circle

            objectName: "effectCircle"
            centre: awaited

            Item {
                Repeater {
                    model: 3

                    EffectWave {
                        size: 1500
                        color: Qt.alpha(Theme.goldLight, 0.55)
                        detail: 0.25
                        delay: 200 + index * 200
                        life: 750
                    }
                }
            }
        }

        EffectGraphic { id: awaited; objectName: "awaitedEffect"; visible: false }
        EffectGraphic { id: free; objectName: "freeEffect"; visible: false }
    }
}
