// Carries log entries from whichever thread wrote them to the main thread.
#pragma once

#include "host/PlatformLog.h"

#include <mutex>
#include <utility>
#include <vector>

class LogQueue {
public:
    // True when the queue was empty, so that its reader needs waking.
    bool Push(Host::LogEntry item) {
        const std::scoped_lock lock(m_mutex);
        m_items.push_back(std::move(item));
        return m_items.size() == 1;
    }

    // Oldest first.
    std::vector<Host::LogEntry> PopAll() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_items, {});
    }

private:
    std::mutex m_mutex;
    std::vector<Host::LogEntry> m_items;
};
