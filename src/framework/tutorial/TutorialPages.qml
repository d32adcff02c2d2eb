// The explanation pages that all editions share. Each page fills the set, which is 800 by 1100 units.
import QtQuick
import Gostop

TutorialPage {
    anchors.fill: parent
}
