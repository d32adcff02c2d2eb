// A button of the result screen, which clicks by itself.
import QtQuick
import Gostop
import Theme

TextButton {
    id: button

    data: QuickButtonSound {}
}
