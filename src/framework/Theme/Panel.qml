// A rounded plate of any size to put things on.
import QtQuick
import Gostop
import Theme

Picture {
    // "paper" and "inset" take ink; "green", "lacquer" and "night" take cream.
    property string look: "paper"

    source: Theme.sprite("panel_" + look + "_9")
    border: 32
}
