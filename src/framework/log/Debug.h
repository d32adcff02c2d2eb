// The client's log. Its lines share the rules engine's sink and level, and end up in the platform log.
//     Debug::LogWarn("no card at {}", index);
#pragma once

#include "engine/GostopLog.h"

#include <exception>
#include <string_view>
#include <type_traits>

class QColor;

class Debug {
    // The log call of one level. A lone text is taken as it stands; with arguments it is a format, which is filled in
    // only when the line will be written.
    template <Gostop::LOGLEVEL kLevel>
    struct Writer {
        void operator()(std::string_view message) const { Log(kLevel, message); }

        template <class First, class... Rest>
            requires(sizeof...(Rest) > 0 || !std::is_same_v<std::remove_cvref_t<First>, QColor>)
        void operator()(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) const {
            if (Gostop::GostopLog::IsEnabled(kLevel))
                Log(kLevel, fmt::vformat(format, fmt::make_format_args(first, rest...)));
        }

        // The colour would tint the line inside an authoring editor. The game never runs in one, so the line goes as
        // it is.
        void operator()(std::string_view message, const QColor& /*color*/) const
            requires(kLevel == Gostop::LOGLEVEL::VERBOSE || kLevel == Gostop::LOGLEVEL::DEBUG)
        {
            Log(kLevel, message);
        }
    };

public:
    static constexpr Writer<Gostop::LOGLEVEL::VERBOSE> LogVerb{};
    static constexpr Writer<Gostop::LOGLEVEL::DEBUG> LogDebug{};
    static constexpr Writer<Gostop::LOGLEVEL::INFO> LogInfo{};
    static constexpr Writer<Gostop::LOGLEVEL::WARN> LogWarn{};
    static constexpr Writer<Gostop::LOGLEVEL::ERROR> LogError{};
    static constexpr Writer<Gostop::LOGLEVEL::CRITICAL> LogCrit{};

    static Gostop::LOGLEVEL LogLevel() { return Gostop::GostopLog::LogLevel; }
    static void SetLogLevel(Gostop::LOGLEVEL level) { Gostop::GostopLog::LogLevel = level; }

    static void Log(Gostop::LOGLEVEL level, std::string_view message);

    // At DEBUG, without the "[CLIENT]" prefix.
    static void Log(std::string_view message) { Gostop::GostopLog::Log(Gostop::LOGLEVEL::DEBUG, message); }
    template <class First, class... Rest>
    static void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Gostop::GostopLog::Log(Gostop::LOGLEVEL::DEBUG, format, std::forward<First>(first),
                               std::forward<Rest>(rest)...);
    }

    // Reaches the platform log whatever the level.
    static void LogException(const std::exception& exception);

    // Aborts the running step by throwing std::runtime_error, in every build.
    static void Assert(bool condition, std::string_view message = "Debug.Assert");

    // Where a debugger would stop. It does nothing.
    static void Break() {}
};
