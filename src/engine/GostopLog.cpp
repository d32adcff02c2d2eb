/*
 * Stamps log messages with local time and level and hands them to the subscribers, skipping the
 * formatting for dropped levels.
 */
#include "engine/GostopLog.h"

#include <fmt/chrono.h>

namespace Gostop {

void GostopLog::Log(LOGLEVEL level, std::string_view message) {
    if (IsEnabled(level))
        WriteMessage(Line(level, message));
}

std::string GostopLog::Line(LOGLEVEL level, std::string_view message) {
    using namespace std::chrono;
    const auto now = Now();
    const auto second = floor<seconds>(now);
    // The remainder after whole seconds gives the milliseconds, 0 to 999.
    return fmt::format("[{:%H:%M:%S}.{:03}][{}]{}", fmt::localtime(system_clock::to_time_t(second)),
                       (now - second) / 1ms, level, message);
}

} // namespace Gostop
