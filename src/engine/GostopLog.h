// The sink that every log line of the program passes through. It writes nowhere by itself: subscribers do.
#pragma once

#include "engine/Enum.h"
#include "engine/Multicast.h"

#include <chrono>

namespace Gostop {

enum class LOGLEVEL { VERBOSE, DEBUG, INFO, WARN, ERROR, CRITICAL };
BOOST_DESCRIBE_ENUM(LOGLEVEL, VERBOSE, DEBUG, INFO, WARN, ERROR, CRITICAL)

class GostopLog {
public:
    // Lines below this level are dropped.
    static inline LOGLEVEL LogLevel = LOGLEVEL::WARN;
    // Receives each finished line: "[12:34:56.789][WARN]text".
    static inline Multicast<const std::string&> WriteMessage;
    // Where the time stamps come from.
    static inline std::function<std::chrono::system_clock::time_point()> Now = std::chrono::system_clock::now;

    static bool IsEnabled(LOGLEVEL level) { return level >= LogLevel; }

    // Takes the text as it stands: braces mean nothing.
    static void Log(LOGLEVEL level, std::string_view message);
    // The finished line, whatever the level: "[12:34:56.789][ERROR]text".
    static std::string Line(LOGLEVEL level, std::string_view message);
    static void LogVerb(std::string_view message) { Log(LOGLEVEL::VERBOSE, message); }
    static void LogWarn(std::string_view message) { Log(LOGLEVEL::WARN, message); }

    // Formats the text only when the line will be written.
    template <class First, class... Rest>
    static void Log(LOGLEVEL level, fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        if (IsEnabled(level))
            Log(level, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
};

// A record with a ToString() can be handed to a log call as it is, and costs nothing when the line is dropped.
template <class T>
concept Printable = requires(const T& record) {
    { record.ToString() } -> std::same_as<std::string>;
};

} // namespace Gostop

template <Gostop::Printable T>
struct fmt::formatter<T> : fmt::formatter<std::string_view> {
    auto format(const T& record, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(record.ToString(), context);
    }
};
