import QtQuick
import QtQuick.Layouts
import Gostop
import "../../controls"
import ".."

InspectorPage {
    buttonText: "Inspector"
    backButton: back
    stack: views
    homeButton: home
    backStackButton: up
    sceneViewButton: scenes
    shelfViewButton: shelf

    DevSurface { anchors.fill: parent }
    DevBar {
        id: bar

        DevButton { id: back; objectName: "pageBack"; text: "← Back" }
        Item { Layout.fillWidth: true }
        DevButton { id: up; objectName: "inspectorUp"; text: "↑ Up" }
        DevButton { id: home; objectName: "inspectorHome"; text: "Home" }
    }
    InspectorStack {
        id: views
        anchors { fill: parent; topMargin: bar.height }

        sceneHierarchyView: SceneHierarchyViewStackElement {
            buttonList: objects

            ButtonListView {
                id: objects
                anchors.fill: parent
                actionButtonTemplate: DevRowButton {
                    id: row

                    property int childCount

                    objectName: "sceneObject"
                    label.rightPadding: 320

                    DevText {
                        anchors { right: inspect.left; rightMargin: DevStyle.gap; verticalCenter: parent.verticalCenter }
                        visible: row.childCount > 0
                        text: row.childCount + " ▶"
                        color: DevStyle.softText
                    }
                    DevButton {
                        id: inspect
                        objectName: "inspect " + row.text
                        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                        height: 72
                        text: "Inspect"
                        color: DevStyle.accent
                    }
                }
            }
        }
        shelfView: ShelfView {
            buttonList: items

            ButtonListView { id: items; anchors.fill: parent }
        }
        inspectorView: InspectorView {
            rows: scroll.column

            DevSurface { anchors.fill: parent }
            DevScroll { id: scroll; anchors.fill: parent }
        }

        Column {
            anchors { fill: parent; margins: DevStyle.gap }
            spacing: DevStyle.gap / 2

            DevRowButton { id: scenes; objectName: "inspectScenes"; text: "Scenes ▶" }
            DevRowButton { id: shelf; objectName: "inspectShelf"; text: "Shelf ▶" }
        }
    }
}
