// Carries log entries from whichever thread wrote them to the main thread.
#pragma once

#include "host/PlatformLog.h"

#include <mutex>
#include <utility>
#include <vector>

// One platform log notification, as the file log captures it.
using LogItem = Host::LogEntry;

class LogQueue {
public:
    // True when the queue was empty, so that its reader needs waking.
    bool Push(LogItem item) {
        const std::scoped_lock lock(m_mutex);
        m_items.push_back(std::move(item));
        return m_items.size() == 1;
    }

    // Oldest first.
    std::vector<LogItem> PopAll() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_items, {});
    }

private:
    std::mutex m_mutex;
    std::vector<LogItem> m_items;
};
