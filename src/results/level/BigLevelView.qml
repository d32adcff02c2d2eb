// The level-up popup's medal.
import QtQuick
import Gostop
import ".."

BigLevel {
    id: big

    width: 460
    height: width

    EveryEdition {
        path: "Results/LevelView"
        anchor: big
        onLoaded: instance => {
            instance.anchors.fill = big
            big.LoadFinish(instance)
        }
    }
}
