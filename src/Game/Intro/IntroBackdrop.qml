// What the boot scene shows beside its canvas in a window of another shape: a still of its sky, a shade darker, whose
// stars carry on beside the canvas, and darker still below, beside the dark sea of every edition.
import QtQuick
import Gostop

Item {
    ProjectSkin_Component {
        anchors.fill: parent
        projectSkin: ZPH_ProjectSkin {}
        spriteName: "title_scene"
        fillMode: Picture.Crop
        detail: 0.5
        color: Qt.rgba(0.6, 0.6, 0.6)
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.35; color: "transparent" }
            GradientStop { position: 0.8; color: "#b3000000" }
            GradientStop { position: 1; color: "#d9000000" }
        }
    }
}
