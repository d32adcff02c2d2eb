// An item that covers one area of the TableLayout.
import QtQuick

Item {
    property rect area

    x: area.x
    y: area.y
    width: area.width
    height: area.height
}
