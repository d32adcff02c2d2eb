// The end of the line for every log message, Qt's and QML's included: standard error, and whoever listens.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Host {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string text;
    std::string stackTrace;
};

namespace PlatformLog {

using Listener = std::function<void(const LogEntry&)>;

// Listening lasts until this is reset or destroyed.
using Subscription = std::shared_ptr<void>;

// Safe on any thread.
void Write(LogType type, std::string text, std::string stackTrace = {});
// With the time and the level tag of the game's own lines, whatever the level.
void WriteError(LogType type, std::string_view text);
void WriteException(const std::exception_ptr& failure);

// The listener runs on the thread that logs, one call at a time.
[[nodiscard]] Subscription Listen(Listener listener);

// Whether plain information is printed too; warnings and errors always are.
void SetPrintsInformation(bool prints);

void CaptureQtMessages();

} // namespace PlatformLog

// Runs a callback on behalf of the host. Its failure is logged and never unwinds through Qt.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        PlatformLog::WriteException(std::current_exception());
    }
}

} // namespace Host
