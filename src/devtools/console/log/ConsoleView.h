// The console's log page: the captured messages, newest at the bottom, narrowed by category and by a search text.
#pragma once

#include "devtools/console/log/ConsoleListView.h"
#include "devtools/console/log/Console_LogFilterButton.h"
#include "devtools/console/log/Log.h"
#include "devtools/controls/Wakeup.h"

namespace Vosk::VoskDebug {

class ConsoleView : public Host::Component {
    Q_OBJECT
    BINDING(Vosk::VoskDebug::ConsoleListView*, logListView)
    LABEL(inputSearchingFilter)
    BINDING(Vosk::VoskDebug::Console_LogFilterButton*, logFilterBtnLogType)
    BINDING(Vosk::VoskDebug::Console_LogFilterButton*, logFilterBtnWarnType)
    BINDING(Vosk::VoskDebug::Console_LogFilterButton*, logFilterBtnErrorType)
    BINDING(Vosk::VoskDebug::StacktraceView*, stacktrace)

public:
    void Initialize(Log* log);

    Q_INVOKABLE void LogClear();
    Q_INVOKABLE void OnSearchingText();
    // Copies the listed lines.
    Q_INVOKABLE void OnShare() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetUpFilterButton(Console_LogFilterButton* button, Host::LogType type);
    void OnLogFilterButtonClick(Console_LogFilterButton& button);
    bool IsView(Host::LogType type) const { return m_isShown[CategoryOf(type)]; }

    void ResetViewList();
    // New messages are listed whatever the search text; it narrows the list only when that is rebuilt.
    void UpdateLog();
    void ListUnread(const QString& searchText);
    void ResetCountOnLogFilter();
    void PopulateItem(QQuickItem* item, std::size_t rowIndex) const;

    QPointer<Log> m_log;
    std::size_t m_readCount = 0;
    std::deque<LogData::Pointer> m_viewList;
    PerCategory<bool> m_isShown{{true, true, true}};
    Wakeup m_wakeup{[this] { UpdateLog(); }};
    Host::PlatformLog::Subscription m_subscription;
};

} // namespace Vosk::VoskDebug
