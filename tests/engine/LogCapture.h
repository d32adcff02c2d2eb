// Collects the log lines written while it lives.
#pragma once

#include "engine/GostopLog.h"

#include <utility>
#include <vector>

namespace Gostop::Testing {

class LogCapture {
public:
    LogCapture() = default;
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { GostopLog::WriteMessage.Remove(m_ticket); }

    // The lines since the last call, without their time stamps.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
    int m_ticket = GostopLog::WriteMessage.Add(
        [this](const std::string& line) { m_lines.push_back(line.substr(line.find(']') + 1)); });
};

} // namespace Gostop::Testing
