/*
 * Lists the log's entries that pass the filters and keeps that list current while the page is
 * visible. A new message only requests a wakeup; UpdateLog then reads on from m_readCount and
 * appends. Changing a filter or the search, clearing the log and enabling the page go through
 * ResetViewList, which reads again from the start.
 */
#include "devtools/console/log/ConsoleView.h"

#include "devtools/console/Console.h"
#include "host/Text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Vosk::VoskDebug {

REGISTER_COMPONENT(ConsoleView);

void ConsoleView::Initialize(Log* log) {
    m_log = log;
    // A page that is already visible may have been enabled without this log, so the subscribing
    // and listing are done again.
    if (isVisible())
        OnEnable();
}

void ConsoleView::LogClear() {
    if (m_log)
        m_log->Clear();
    ResetViewList();
    Console::PlayButtonSound();
}

void ConsoleView::OnSearchingText() {
    if (isVisible())
        ResetViewList();
    Console::PlayButtonSound();
}

void ConsoleView::OnShare() const {
    std::string text;
    for (const LogData::Pointer& entry : m_viewList)
        text += entry->Line() + '\n';
    QGuiApplication::clipboard()->setText(Host::ToQString(text));
    Console::PlayButtonSound();
}

void ConsoleView::OnCreate() {
    m_logListView->FillRow = std::bind_front(&ConsoleView::PopulateItem, this);
    SetUpFilterButton(m_logFilterBtnLogType, Host::LogType::Log);
    SetUpFilterButton(m_logFilterBtnWarnType, Host::LogType::Warning);
    SetUpFilterButton(m_logFilterBtnErrorType, Host::LogType::Error);
}

// It listens before it reads, so that no message of another thread slips in between.
void ConsoleView::OnEnable() {
    // The listener may run on the thread that logged the message, so it leaves m_viewList alone
    // and just asks for an update.
    if (m_log)
        m_subscription = m_log->OnMessageReceived([this](const LogData::Pointer&) { m_wakeup.Request(); });
    ResetViewList();
}

void ConsoleView::OnDisable() {
    m_subscription.reset();
    // With no rows left, the next enabling changes the length, say from 0 to 40, and so scrolls to
    // the newest message.
    m_logListView->Reset(0);
}

void ConsoleView::SetUpFilterButton(Console_LogFilterButton* button, Host::LogType type) {
    button->LogType = type;
    button->SetActive(IsView(type));
    button->OnClick(this, [this, button] { OnLogFilterButtonClick(*button); });
}

void ConsoleView::OnLogFilterButtonClick(Console_LogFilterButton& button) {
    // The flag flips first, since both the button's look and the rebuilt list are taken from it.
    m_isShown[CategoryOf(button.LogType)] = !IsView(button.LogType);
    button.SetActive(IsView(button.LogType));
    ResetViewList();
    Console::PlayButtonSound();
}

void ConsoleView::ResetViewList() {
    m_viewList.clear();
    m_readCount = 0;
    ListUnread(Host::ToQString(m_inputSearchingFilter.Text()));
    m_logListView->Reset(m_viewList.size());
}

void ConsoleView::UpdateLog() {
    // A wakeup requested earlier can arrive when the page is already hidden; the next OnEnable
    // lists those messages.
    if (!isVisible())
        return;
    ListUnread({});
    m_logListView->Refresh(m_viewList.size());
}

// Reading on from a mark lists each message once, even one that arrives while the list is being rebuilt.
void ConsoleView::ListUnread(const QString& searchText) {
    if (!m_log)
        return;
    for (LogData::Pointer& entry : m_log->GetLogList().ReadFrom(m_readCount))
        if (IsView(entry->LogType) &&
            (searchText.isEmpty() || Host::ToQString(entry->Condition).contains(searchText, Qt::CaseInsensitive)))
            m_viewList.push_back(std::move(entry));
    // The list shows no more than the log keeps.
    while (m_viewList.size() > LogList::kCapacity)
        m_viewList.pop_front();
    // The counts are those of the whole log, so a category that is switched off still shows its
    // number.
    ResetCountOnLogFilter();
}

void ConsoleView::ResetCountOnLogFilter() {
    const LogList& list = m_log->GetLogList();
    m_logFilterBtnLogType->SetCount(list.InfoCount());
    m_logFilterBtnWarnType->SetCount(list.WarningCount());
    m_logFilterBtnErrorType->SetCount(list.ErrorCount());
}

// The index must lie within m_viewList. ResetViewList and UpdateLog therefore pass the new length
// to the list view right after changing it.
void ConsoleView::PopulateItem(QQuickItem* item, std::size_t rowIndex) const {
    auto* row = qobject_cast<ConsoleListItemView*>(item);
    row->SetLogData(m_viewList[rowIndex]);
    row->SetIndex(rowIndex);
    row->Stacktrace = m_stacktrace;
}

} // namespace Vosk::VoskDebug
