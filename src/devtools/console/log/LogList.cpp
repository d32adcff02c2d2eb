/*
 * Stamps each message and keeps the newest 5,000 in a deque, with a count per category that
 * changes in step with it under one mutex. Entries are shared pointers to constant data, so a
 * reader may hold one after the list has let it go. Add, Clear and ReadFrom also share the number
 * of dropped entries, which lets a reader's mark count messages since the last Clear instead of
 * places in the deque.
 */
#include "devtools/console/log/LogList.h"

#include "host/Clock.h"

namespace Vosk::VoskDebug {

// Whatever is neither Log nor Warning counts as an error.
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
    // Built before the lock is taken, so that formatting the time holds up no other thread.
    LogData entry{std::move(condition), std::move(stackTrace), Host::Clock::Now().time().toString().toStdString(),
                  type};
    const std::scoped_lock lock(m_mutex);
    ++m_counts[CategoryOf(type)];
    LogData::Pointer added = m_list.emplace_back(std::make_shared<LogData>(std::move(entry)));
    if (m_list.size() > kCapacity) {
        // The count of the entry that leaves goes down, which may be another category than that of
        // the one just added.
        --m_counts[CategoryOf(m_list.front()->LogType)];
        m_list.pop_front();
        ++m_dropped;
    }
    return added;
}

void LogList::Clear() {
    const std::scoped_lock lock(m_mutex);
    m_counts = {};
    m_list.clear();
    m_dropped = 0;
}

LogData::Pointer LogList::Get(int index) const {
    const std::scoped_lock lock(m_mutex);
    return index >= 0 && index < std::ssize(m_list) ? m_list[static_cast<std::size_t>(index)] : nullptr;
}

int LogList::Count() const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_list.size());
}

int LogList::CountOf(LogCategory category) const {
    const std::scoped_lock lock(m_mutex);
    return m_counts[category];
}

std::vector<LogData::Pointer> LogList::ReadFrom(std::size_t& mark) const {
    const std::scoped_lock lock(m_mutex);
    // With 200 dropped and 5,000 listed this is 5,200: a mark of 5,190 starts at place 4,990 and
    // reads ten entries, and a mark of 100 is raised to 200 and reads the whole deque.
    const std::size_t added = m_dropped + m_list.size();
    // A mark beyond the end was made before a Clear.
    const std::size_t first = mark > added ? m_dropped : std::max(mark, m_dropped);
    mark = added;
    return {m_list.begin() + static_cast<std::ptrdiff_t>(first - m_dropped), m_list.end()};
}

std::string LogList::Text() const {
    std::string text;
    const std::scoped_lock lock(m_mutex);
    for (const LogData::Pointer& entry : m_list)
        text += entry->Line() + '\n';
    return text;
}

} // namespace Vosk::VoskDebug
