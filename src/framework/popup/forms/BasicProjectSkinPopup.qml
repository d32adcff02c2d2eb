import QtQuick
import Gostop

BasicProjectSkinPopup {
    labelTitle: layout.titleLabel
    image: picture
    msgRoot: layout.message
    msgLabelList: [layout.line1, layout.line2, layout.line3]
    btmBtnList: [layout.button0, layout.button1]

    FormLayout {
        id: layout
        picture: ProjectSkin_Component {
            id: picture
            width: layout.contentWidth
            height: 380
            fillMode: Picture.Fit
            projectSkin: ZPH_ProjectSkin {}
        }
    }
}
