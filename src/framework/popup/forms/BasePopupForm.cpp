/*
 * Packs a form's separate settings into the arrays that the layouts read, and unpacks such arrays
 * when a form is built in code.
 */
#include "framework/popup/forms/BasePopupForm.h"

REGISTER_COMPONENT(BasicPopupForm);
REGISTER_COMPONENT(BasicProjectSkinForm);
REGISTER_COMPONENT(BasicSmallPopupForm);

BasePopupForm::BasePopupForm(const QString& title, const Lines& lines, const Buttons& buttons)
    : m_title(title), m_buttonType_0(buttons[0].type), m_buttonType_1(buttons[1].type),
      m_buttonLabel_0(buttons[0].label), m_buttonLabel_1(buttons[1].label), m_buttonEnable_0(buttons[0].enable),
      m_buttonEnable_1(buttons[1].enable), m_messageLine_1st(lines[0]), m_messageLine_2nd(lines[1]),
      m_messageLine_3rd(lines[2]) {}

// Builds a fresh copy on each call, so changing the result leaves the form as it was.
BasePopupForm::Buttons BasePopupForm::GetButtons() const {
    return {{{m_buttonType_0, m_buttonLabel_0, m_buttonEnable_0}, {m_buttonType_1, m_buttonLabel_1, m_buttonEnable_1}}};
}
