// Captures every message of the platform's log, from any thread, for as long as it exists.
#pragma once

#include "devtools/console/log/LogList.h"
#include "host/scene/Component.h"

#include <filesystem>
#include <list>

namespace Vosk::VoskDebug {

class Log : public Host::Component {
    Q_OBJECT

public:
    using Listener = std::function<void(const LogData::Pointer&)>;

    // A file in the data folder's "log" folder, which this makes, named for the application.
    static std::filesystem::path GetFilePath();

    // Starts afresh with an empty list.
    void Init();
    void Release();

    const LogList& GetLogList() const { return m_list; }
    void Clear() { m_list.Clear(); }

    // The listener runs on the thread that logged, and never after its subscription has ended. Safe on any thread.
    [[nodiscard]] Host::PlatformLog::Subscription OnMessageReceived(Listener listener);

private:
    // Shared with the subscriptions, which may outlive the log.
    struct Listeners {
        std::recursive_mutex mutex;
        std::list<Listener> all;
    };

    void OnCreate() override { Init(); }
    void OnDestroy() override { Release(); }
    void MessageReceiver(const Host::LogEntry& message);

    LogList m_list;
    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
    Host::PlatformLog::Subscription m_subscription;
};

} // namespace Vosk::VoskDebug
