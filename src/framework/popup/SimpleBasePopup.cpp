/*
 * Sets the state and text of a dialog's buttons by their kind and lets the back key answer through
 * those same buttons. Lookups go through FindButton, which gives null when the template has no
 * button of that kind.
 */
#include "framework/popup/SimpleBasePopup.h"

#include "framework/log/Debug.h"

REGISTER_COMPONENT(SimpleBasePopup);

void SimpleBasePopup::SetButtonEnabled(POPUP_BUTTON_TYPE type, bool enable) {
    if (type == POPUP_BUTTON_TYPE::NONE) {
        for (PopupButton* button : m_buttonList)
            button->SetButtonEnabled(enable);
    } else if (PopupButton* button = FindButton(type)) {
        button->SetButtonEnabled(enable);
    } else {
        Debug::LogWarn("can't find button type of {}", boost::describe::enum_to_string(type, ""));
    }
}

void SimpleBasePopup::SetButtonText(POPUP_BUTTON_TYPE type, std::string_view label) {
    if (PopupButton* button = FindButton(type))
        button->SetText(label);
}

void SimpleBasePopup::OnClickBackKey() {
    // A missing receiver is only logged; the back key is still offered to the buttons.
    if (IsOnClickNull())
        Debug::LogWarn("close popup by null receiver");
    if (!AnswerBackKey(m_buttonList))
        Debug::LogWarn("Popup has no backkey behavior button");
}

// With two OK buttons, the first in list order is taken.
PopupButton* SimpleBasePopup::FindButton(POPUP_BUTTON_TYPE type) const {
    const auto found = std::ranges::find(m_buttonList, type, &PopupButton::ButtonType);
    return found == m_buttonList.end() ? nullptr : *found;
}
