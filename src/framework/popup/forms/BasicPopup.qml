import QtQuick
import Gostop

BasicPopup {
    labelTitle: layout.titleLabel
    image: picture
    msgRoot: layout.message
    msgLabelList: [layout.line1, layout.line2, layout.line3]
    btmBtnList: [layout.button0, layout.button1]

    FormLayout {
        id: layout
        picture: Picture { id: picture }
    }
}
