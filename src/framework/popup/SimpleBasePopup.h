// The base of a dialog that has a layout of its own and OK or CANCEL buttons, which the back key presses.
#pragma once

#include "framework/popup/Popup.h"

class SimpleBasePopup : public Popup {
    Q_OBJECT
    // Each has its buttonType from the template.
    BINDING_LIST(PopupButton, buttonList)

public:
    // NONE stands for every button; another kind for the first of that kind.
    void SetButtonEnabled(POPUP_BUTTON_TYPE type, bool enable);
    void SetButtonText(POPUP_BUTTON_TYPE type, std::string_view label);
    void OnClickBackKey() override;

private:
    PopupButton* FindButton(POPUP_BUTTON_TYPE type) const;
};
