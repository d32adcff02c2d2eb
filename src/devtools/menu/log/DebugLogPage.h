// The debug menu's log: every message since the menu was made, filtered by kind, each with its stack trace and a way
// to e-mail it.
#pragma once

#include "devtools/controls/VirtualList.h"
#include "devtools/controls/Wakeup.h"
#include "devtools/menu/AbstractDebugMenuTabPage.h"
#include "framework/log/LogQueue.h"

#include <deque>

namespace MIREL::DebugMenu {

class DebugLogPage : public AbstractDebugMenuTabPage {
    Q_OBJECT
    BINDING(QString, infoIcon)
    BINDING(QString, warningIcon)
    BINDING(QString, errorIcon)
    BINDING(VirtualList*, scrollRect)
    BINDING(Host::Button*, clearButton)
    BINDING(Host::Button*, toggleInfoButton)
    BINDING(Host::Button*, toggleWarningsButton)
    BINDING(Host::Button*, toggleErrorButton)
    BINDING(QQuickItem*, stackTraceContainer)
    BINDING(Host::Button*, stackTraceBackButton)
    LABEL(stackTraceText)
    LABEL(stackTraceLogText)
    BINDING(Host::Button*, emailStackTraceButton)
    SETTING(QColor, oddBackgroundColor, QColor::fromRgbF(0.95F, 0.95F, 0.95F))

public:
    static constexpr std::size_t kMostLogs = 5'000;

    static std::string GenerateEmailBody(std::string_view log, std::string_view stackTrace);

private:
    // One of the three groups of messages.
    struct LogTypeData {
        QString icon;
        Host::Button* filterButton = nullptr;
        bool isVisible = true;

        // Shows or hides the group, and dims its button while it is hidden.
        void HandleToggleFilter();
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetUpGroup(LogTypeData& group, Host::Button* filterButton, const QString& icon);
    const LogTypeData& GroupOf(Host::LogType type) const;

    // On the thread that logs.
    void HandleLog(const Host::LogEntry& entry);
    void ListPendingLogs();
    // Whether the oldest messages made way for the new ones.
    bool TakePendingLogs();
    // Lists the visible ones among the messages from that one on, below the rows that there are.
    void ListFrom(std::size_t first);
    void Relist();
    void FillRow(QQuickItem* item, std::size_t rowIndex);
    void Clear();

    void HandleStackTrace(const Host::LogEntry& entry);
    void ShowStackTrace(bool shown);
    void EmailStackTrace();

    LogTypeData m_info;
    LogTypeData m_warning;
    LogTypeData m_error;
    std::deque<Host::LogEntry> m_allLogs;
    std::vector<std::size_t> m_listed; // Indices into m_allLogs.
    LogQueue m_pendingLogs;
    Wakeup m_wakeup{[this] { ListPendingLogs(); }};
    Host::PlatformLog::Subscription m_subscription;
};

} // namespace MIREL::DebugMenu
