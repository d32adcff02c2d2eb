// The engine's door to the log sink. Its own threshold is fixed, so the quieter lines are never even formatted.
#pragma once

#include "engine/GostopLog.h"

namespace Gostop {

// Puts a fixed threshold in front of GostopLog. The named methods only choose a level; the tests,
// the formatting and the [LOGIC] prefix are all in Log.
class LogicLog {
public:
    // Lines below this level are dropped here, whatever GostopLog has enabled.
    static constexpr LOGLEVEL LogLevel = LOGLEVEL::WARN;

    template <class... Args>
    static void Log(LOGLEVEL level, fmt::format_string<Args...> format, Args&&... args) {
        // The constant is compared first, so a dropped line costs neither the IsEnabled call nor
        // any formatting. The prefix is added after formatting and is never read as part of the
        // format.
        if (level >= LogLevel && GostopLog::IsEnabled(level))
            GostopLog::Log(level, "[LOGIC]" + fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // The arguments are still evaluated by the caller even when the line is dropped, so costly
    // ones are worth avoiding.
    template <class... Args>
    static void LogVerb(fmt::format_string<Args...> format, Args&&... args) {
        Log(LOGLEVEL::VERBOSE, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
        Log(LOGLEVEL::DEBUG, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
        Log(LOGLEVEL::INFO, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void LogWarn(fmt::format_string<Args...> format, Args&&... args) {
        Log(LOGLEVEL::WARN, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        Log(LOGLEVEL::ERROR, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void LogCrit(fmt::format_string<Args...> format, Args&&... args) {
        Log(LOGLEVEL::CRITICAL, format, std::forward<Args>(args)...);
    }
};

} // namespace Gostop
