import QtQuick
import Gostop

BasicSmallPopup {
    labelTitle: layout.titleLabel
    msgRoot: layout.message
    msgLabelList: [layout.line1, layout.line2]
    btmBtnList: [layout.button0, layout.button1]

    FormLayout { id: layout }
}
