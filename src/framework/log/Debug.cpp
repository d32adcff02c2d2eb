/*
 * Sends the client's lines through the rules engine's log and routes the finished lines to the
 * platform log.
 */
#include "framework/log/Debug.h"

#include "host/PlatformLog.h"

#include <stdexcept>

using Gostop::GostopLog;
using Host::LogType;

namespace {

// The type is read back from the level tag in the text, so a message that itself contains
// "[ERROR]" also counts as an error.
void PreProcessGostopLog(const std::string& line) {
    const auto has = [&](std::string_view tag) { return line.find(tag) != line.npos; };
    const auto type = has("[CRITICAL]") || has("[ERROR]") ? LogType::Error
                      : has("[WARN]")                     ? LogType::Warning
                                                          : LogType::Log;
    Host::PlatformLog::Write(type, line);
}

// Attached before main() so that not even the first line is lost.
[[maybe_unused]] const int kRouter = GostopLog::WriteMessage.Add(PreProcessGostopLog);

} // namespace

void Debug::Log(Gostop::LOGLEVEL level, std::string_view message) {
    // The message is passed as an argument, so braces in it are not read as a format.
    GostopLog::Log(level, "[CLIENT]{}", message);
}

// Written directly, because the router never assigns the Exception type.
void Debug::LogException(const std::exception& exception) {
    Host::PlatformLog::Write(
        LogType::Exception,
        GostopLog::Line(Gostop::LOGLEVEL::ERROR, fmt::format("[CLIENT]Exception: {}", exception.what())));
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition)
        throw std::runtime_error(std::string(message));
}
