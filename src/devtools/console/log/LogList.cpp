#include "devtools/console/log/LogList.h"

#include "host/Clock.h"

namespace Vosk::VoskDebug {

LogCategory CategoryOf(Host::LogType type) {
    switch (type) {
    case Host::LogType::Log: return LogCategory::Log;
    case Host::LogType::Warning: return LogCategory::Warning;
    default: return LogCategory::Error;
    }
}

std::string LogData::Line() const {
    return fmt::format("[{}] {}", Timestamp, Condition);
}

LogData::Pointer LogList::Add(std::string condition, std::string stackTrace, Host::LogType type) {
    LogData entry{std::move(condition), std::move(stackTrace), Host::Clock::Now().time().toString().toStdString(),
                  type};
    const std::scoped_lock lock(m_mutex);
    ++m_counts[CategoryOf(type)];
    return m_list.emplace_back(std::make_shared<LogData>(std::move(entry)));
}

void LogList::Clear() {
    const std::scoped_lock lock(m_mutex);
    m_counts = {};
    m_list.clear();
}

LogData::Pointer LogList::Get(int index) const {
    const std::scoped_lock lock(m_mutex);
    return index >= 0 && index < std::ssize(m_list) ? m_list[static_cast<std::size_t>(index)] : nullptr;
}

int LogList::Count() const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_list.size());
}

int LogList::Count(LogCategory category) const {
    const std::scoped_lock lock(m_mutex);
    return m_counts[category];
}

} // namespace Vosk::VoskDebug
