// A button that is one row of a list.
import QtQuick
import "."

DevButton {
    width: parent ? parent.width : 0
    label.horizontalAlignment: Text.AlignLeft
}
