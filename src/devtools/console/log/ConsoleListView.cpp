/*
 * Fills the rows of the log list from shared log entries and the console's theme. A row needs both
 * its entry and its Stacktrace before it can be tapped, as the tap uses them unchecked.
 */
#include "devtools/console/log/ConsoleListView.h"

#include "devtools/console/Console.h"

namespace Vosk::VoskDebug {

REGISTER_COMPONENT(ConsoleListView);
REGISTER_COMPONENT(ConsoleListItemView);

void ConsoleListView::Reset(std::size_t rowCount) {
    // Compared before SetRowCount changes the count. A rebuild of equal length leaves the scroll
    // position alone.
    const bool lengthChanges = rowCount != RowCount();
    SetRowCount(rowCount);
    if (lengthChanges)
        ScrollToBottom();
}

void ConsoleListItemView::SetLogData(LogData::Pointer entry) {
    m_logData = std::move(entry);
    // The row shows an excerpt only; a tap hands the whole entry to the stack trace view.
    m_textCondition.SetText(VirtualList::Excerpt(m_logData->Line()));
    SetIcon(m_logData->LogType);
}

void ConsoleListItemView::SetIcon(Host::LogType logType) {
    m_icon = Console::Theme().GetActiveLogIcon(logType);
}

void ConsoleListItemView::SetIndex(std::size_t index) {
    SetBackgroundColor(index % 2 == 0 ? Console::Theme().ColorListItemBG1 : Console::Theme().ColorListItemBG2);
}

void ConsoleListItemView::OnCreate() {
    m_textCondition.SetColor(Console::Theme().ColorListItemConditionText);
    OnClick(this, [this] {
        Stacktrace->Open(*m_logData);
        Console::PlayButtonSound();
    });
}

} // namespace Vosk::VoskDebug
