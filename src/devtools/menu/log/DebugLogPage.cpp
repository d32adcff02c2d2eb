/*
 * Collects log messages and lists those whose group is visible. HandleLog puts each message in a
 * queue, and the wakeup leads to ListPendingLogs, which moves the queue into m_allLogs. m_listed
 * holds the indices of the visible messages, and FillRow goes through it to find the message of a
 * row. Whenever messages are removed from m_allLogs those indices go stale, so m_listed has to be
 * rebuilt with Relist.
 */
#include "devtools/menu/log/DebugLogPage.h"

#include "devtools/menu/DebugMenu.h"
#include "devtools/menu/email/EmailPage.h"
#include "devtools/menu/email/Report.h"
#include "devtools/menu/log/LogEntryElement.h"

namespace MIREL::DebugMenu {

namespace {

constexpr double kHiddenGroupOpacity = 0.5;

} // namespace

REGISTER_COMPONENT(DebugLogPage);
REGISTER_COMPONENT(LogEntryElement);

std::string DebugLogPage::GenerateEmailBody(std::string_view log, std::string_view stackTrace) {
    return fmt::format("{0}\n{1}\n\n{0}\n{2}\n", SEPERATOR, log, stackTrace);
}

void DebugLogPage::OnCreate() {
    m_scrollRect->FillRow = std::bind_front(&DebugLogPage::FillRow, this);
    ShowStackTrace(false);
    SetUpGroup(m_info, m_toggleInfoButton, m_infoIcon);
    SetUpGroup(m_warning, m_toggleWarningsButton, m_warningIcon);
    SetUpGroup(m_error, m_toggleErrorButton, m_errorIcon);
    m_clearButton->OnClick(this, [this] { Clear(); });
    m_stackTraceBackButton->OnClick(this, [this] { ShowStackTrace(false); });
    m_emailStackTraceButton->OnClick(this, [this] { EmailStackTrace(); });
    // Listening starts last, when the groups and the list are set up. The handler may run on
    // another thread, so it touches only the queue and the wakeup.
    m_subscription = Host::PlatformLog::Listen(std::bind_front(&DebugLogPage::HandleLog, this));
}

void DebugLogPage::OnEnable() {
    // Messages taken while the page was hidden were not listed, so the whole list is rebuilt here.
    TakePendingLogs();
    Relist();
}

void DebugLogPage::OnDestroy() {
    m_subscription.reset();
}

void DebugLogPage::SetUpGroup(LogTypeData& group, Host::Button* filterButton, const QString& icon) {
    group.icon = icon;
    group.filterButton = filterButton;
    // The group is captured by reference, which holds because the groups are members of this page.
    filterButton->OnClick(this, [this, &group] {
        group.HandleToggleFilter();
        Relist();
    });
}

void DebugLogPage::LogTypeData::HandleToggleFilter() {
    isVisible = !isVisible;
    filterButton->setOpacity(isVisible ? 1 : kHiddenGroupOpacity);
}

const DebugLogPage::LogTypeData& DebugLogPage::GroupOf(Host::LogType type) const {
    // Every type other than Log and Warning counts as an error.
    return type == Host::LogType::Log ? m_info : type == Host::LogType::Warning ? m_warning : m_error;
}

void DebugLogPage::HandleLog(const Host::LogEntry& entry) {
    if (m_pendingLogs.Push(entry))
        m_wakeup.Request();
}

// It takes the messages while the page is hidden too, so that they never pile up unread.
void DebugLogPage::ListPendingLogs() {
    // The index of the first new message, valid only if nothing is trimmed. With 4,990 messages
    // and 30 new ones, the oldest 20 go and the new ones start at 4,970 instead, so a trim calls
    // for Relist.
    const std::size_t first = m_allLogs.size();
    const bool isTrimmed = TakePendingLogs();
    if (!isVisible())
        return;
    if (isTrimmed)
        Relist();
    else
        ListFrom(first);
}

// A long auto-play logs without end, so the oldest messages make way.
bool DebugLogPage::TakePendingLogs() {
    std::ranges::move(m_pendingLogs.PopAll(), std::back_inserter(m_allLogs));
    // Exactly kMostLogs messages may stay; only beyond that are the oldest erased, down to the
    // limit.
    if (m_allLogs.size() <= kMostLogs)
        return false;
    m_allLogs.erase(m_allLogs.begin(), m_allLogs.end() - static_cast<std::ptrdiff_t>(kMostLogs));
    return true;
}

void DebugLogPage::ListFrom(std::size_t first) {
    for (std::size_t i = first; i < m_allLogs.size(); ++i)
        if (GroupOf(m_allLogs[i].type).isVisible)
            m_listed.push_back(i);
    m_scrollRect->SetRowCount(m_listed.size());
    m_scrollRect->ScrollToBottom();
    // Keeps the stack trace as it was, but works out again whether the list shows, since m_listed
    // may have just become empty or gained its first row.
    ShowStackTrace(m_stackTraceContainer->isVisible());
}

void DebugLogPage::Relist() {
    m_listed.clear();
    ListFrom(0);
}

void DebugLogPage::FillRow(QQuickItem* item, std::size_t rowIndex) {
    auto* row = qobject_cast<LogEntryElement*>(item);
    // A row number counts visible messages only: if messages 0 and 2 are listed, row 1 is message
    // 2.
    const Host::LogEntry& entry = m_allLogs[m_listed[rowIndex]];
    row->m_text.SetText(VirtualList::Excerpt(entry.text));
    row->m_icon = GroupOf(entry.type).icon;
    row->m_background = rowIndex % 2 == 1 ? m_oddBackgroundColor : QColor(Qt::white);
    // Captures the row number and not the entry, because a reference into m_allLogs would not
    // survive trimming.
    row->Open = [this, rowIndex] { HandleStackTrace(m_allLogs[m_listed[rowIndex]]); };
}

void DebugLogPage::Clear() {
    // Messages still in the queue are not dropped; they are listed at the next wakeup.
    m_allLogs.clear();
    Relist();
}

void DebugLogPage::HandleStackTrace(const Host::LogEntry& entry) {
    m_stackTraceLogText.SetText(entry.text);
    m_stackTraceText.SetText(entry.stackTrace);
    ShowStackTrace(true);
}

void DebugLogPage::ShowStackTrace(bool shown) {
    m_stackTraceContainer->setVisible(shown);
    // The list and the stack trace are never shown together, and an empty list is hidden as well.
    m_scrollRect->setVisible(!shown && !m_listed.empty());
}

void DebugLogPage::EmailStackTrace() {
    setVisible(false);
    // The text comes from the labels, not from m_allLogs, so the message can be sent even after it
    // was trimmed. This page stays hidden until the callback shows it again.
    DebugMenu::Instance().GetPage<EmailPage>()->Show(
        "Gostop DebugMenu has reported a log.", GenerateEmailBody(m_stackTraceLogText.Text(), m_stackTraceText.Text()),
        [this] { setVisible(true); });
}

} // namespace MIREL::DebugMenu
