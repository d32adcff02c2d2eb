/*
 * Records the platform's log messages in a list and passes each new entry on to the listeners, on
 * the thread that delivers it. Init starts the recording and Release ends it.
 */
#include "devtools/console/log/Log.h"

#include "devtools/device/ProjectInfo.h"
#include "host/App.h"
#include "host/Clock.h"

namespace Vosk::VoskDebug {

std::filesystem::path Log::GetFilePath() {
    const std::string identifier = ProjectInfo().Identifier;
    const std::size_t dot = identifier.rfind('.');
    const std::filesystem::path folder = Host::App::Instance().DataDir() / "log";
    std::filesystem::create_directories(folder);
    // "com.example.game" gives log/game.txt, and an identifier without a dot gives log/log.txt.
    return folder / ((dot == identifier.npos ? "log" : identifier.substr(dot + 1)) + ".txt");
}

void Log::Init() {
    Release();
    Clear();
    // The clock is made by whoever first asks it, and that must not be a worker thread.
    Host::Clock::Now();
    m_subscription = Host::PlatformLog::Listen(std::bind_front(&Log::MessageReceiver, this));
}

void Log::Release() {
    m_subscription.reset();
}

Host::PlatformLog::Subscription Log::OnMessageReceived(Listener listener) {
    const std::scoped_lock lock(m_listeners->mutex);
    const auto place = m_listeners->all.insert(m_listeners->all.end(), std::move(listener));
    // The subscription shares the listeners' storage, so it can still be released after the log is
    // gone. Other insertions and removals leave its place in the list valid.
    return {m_listeners.get(), [listeners = m_listeners, place](void*) {
                const std::scoped_lock lock(listeners->mutex);
                listeners->all.erase(place);
            }};
}

void Log::MessageReceiver(const Host::LogEntry& message) {
    // The entry is in the list before any listener hears of it, so one that reads the list finds
    // it there.
    const LogData::Pointer entry = m_list.Add(message.text, message.stackTrace, message.type);
    const std::scoped_lock lock(m_listeners->mutex);
    // A copy, since a listener may add or remove one.
    for (const Listener& listener : std::list(m_listeners->all))
        listener(entry);
}

} // namespace Vosk::VoskDebug
