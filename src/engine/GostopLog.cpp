#include "engine/GostopLog.h"

#include <fmt/chrono.h>

namespace Gostop {

void GostopLog::Log(LOGLEVEL level, std::string_view message) {
    using namespace std::chrono;
    if (!IsEnabled(level))
        return;
    const auto now = Now();
    const auto second = floor<seconds>(now);
    WriteMessage(fmt::format("[{:%H:%M:%S}.{:03}][{}]{}", fmt::localtime(system_clock::to_time_t(second)),
                             (now - second) / 1ms, level, message));
}

} // namespace Gostop
