// An app whose scene has a back key, a dialog manager and, below the dialogs, one button that covers the canvas.
#pragma once

#include "framework/popup/global/GlobalPopup.h"
#include "support/AppTest.h"

class DialogFixture : public AppTest {
protected:
    static constexpr int kSettleMilliseconds = 400;

    void OnStarted() override {
        scene = Make(R"(BaseScene {
            anchors.fill: parent
            Picture { anchors.fill: parent; source: "Skins/Classic/felt"; fillMode: Picture.Crop }
            Button { objectName: "table"; anchors.fill: parent }
            PopupManager { anchors.fill: parent }
        })");
    }

    void Settle() const { driver.Wait(kSettleMilliseconds); }
    bool Reaches(std::string_view control) const { return driver.FindControl(control).has_value(); }

    // A receiver that notes each button in `answers`.
    Popup::OnPopupButtonClick Noting(bool closes = true) {
        return [this, closes](POPUP_BUTTON_TYPE type, Popup*) {
            answers.push_back(type);
            return closes;
        };
    }

    QQuickItem* scene = nullptr;
    std::vector<POPUP_BUTTON_TYPE> answers;
};
