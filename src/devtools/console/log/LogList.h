// The latest captured messages, oldest first, with a count for each category. Safe on any thread.
#pragma once

#include "host/PlatformLog.h"

#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Vosk::VoskDebug {

enum class LogCategory { Log, Warning, Error };

LogCategory CategoryOf(Host::LogType type);

// Something that each category has one of.
template <class T>
struct PerCategory {
    T& operator[](LogCategory category) { return values[static_cast<std::size_t>(category)]; }
    const T& operator[](LogCategory category) const { return values[static_cast<std::size_t>(category)]; }

    std::array<T, 3> values{};
};

struct LogData {
    using Pointer = std::shared_ptr<const LogData>;

    // "[12:00:00] the message"
    std::string Line() const;

    std::string Condition;
    std::string StackTrace;
    std::string Timestamp;
    Host::LogType LogType;
};

class LogList {
public:
    // A long auto-play logs without end, so the oldest messages make way; the counts are those of the list.
    static constexpr std::size_t kCapacity = 5'000;

    // Stamps the entry with the local time.
    LogData::Pointer Add(std::string condition, std::string stackTrace, Host::LogType type);
    void Clear();

    // Null outside the list.
    LogData::Pointer Get(int index) const;
    int Count() const;
    int InfoCount() const { return CountOf(LogCategory::Log); }
    int WarningCount() const { return CountOf(LogCategory::Warning); }
    int ErrorCount() const { return CountOf(LogCategory::Error); }

    // The messages added since the mark that are still listed; the mark moves past the newest. A mark of 0 reads all.
    std::vector<LogData::Pointer> ReadFrom(std::size_t& mark) const;
    // Every listed message, one "[12:00:00] the message" a line.
    std::string Text() const;

private:
    int CountOf(LogCategory category) const;

    mutable std::mutex m_mutex;
    std::deque<LogData::Pointer> m_list;
    std::size_t m_dropped = 0; // Made way since the last Clear.
    PerCategory<int> m_counts;
};

} // namespace Vosk::VoskDebug
