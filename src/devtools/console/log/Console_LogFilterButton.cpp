/*
 * Draws the button from two independent facts: SetCount dims the text and icon when the category
 * has no messages, and SetActive picks the background by whether the category is shown. SetCount
 * chooses the icon by LogType, so that is set first.
 */
#include "devtools/console/log/Console_LogFilterButton.h"

#include "devtools/console/Console.h"

namespace Vosk::VoskDebug {

REGISTER_COMPONENT(Console_LogFilterButton);

void Console_LogFilterButton::SetCount(int count) {
    const UITheme& theme = Console::Theme();
    m_textCount.SetText(std::to_string(count));
    m_textCount.SetColor(count != 0 ? theme.ColorLogFilterBtnActiveText : theme.ColorLogFilterBtnInactiveText);
    m_icon = count != 0 ? theme.GetActiveLogIcon(LogType) : theme.GetInactiveLogIcon(LogType);
}

void Console_LogFilterButton::SetActive(bool active) {
    m_background = active ? Console::Theme().ColorLogFilterBtnActiveBG : Console::Theme().ColorLogFilterBtnInactiveBG;
}

} // namespace Vosk::VoskDebug
