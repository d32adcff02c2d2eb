// A gold rule with a small lozenge in the middle.
import QtQuick
import Theme

Item {
    implicitHeight: 20

    Rectangle { anchors.centerIn: parent; width: parent.width; height: 2; color: Theme.gold }
    Rectangle { anchors.centerIn: parent; width: 14; height: 14; rotation: 45; color: Theme.gold; antialiasing: true }
}
