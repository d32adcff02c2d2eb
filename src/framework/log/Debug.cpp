#include "framework/log/Debug.h"

#include <QtGlobal>

#include <stdexcept>

using Gostop::GostopLog;

namespace {

void PreProcessGostopLog(const std::string& line) {
    const auto has = [&](std::string_view tag) { return line.find(tag) != line.npos; };
    if (has("[CRITICAL]") || has("[ERROR]"))
        qCritical("%s", line.c_str());
    else if (has("[WARN]"))
        qWarning("%s", line.c_str());
    else
        qInfo("%s", line.c_str());
}

// Attached before main() so that not even the first line is lost.
[[maybe_unused]] const int kRouter = GostopLog::WriteMessage.Add(PreProcessGostopLog);

} // namespace

void Debug::Log(Gostop::LOGLEVEL level, std::string_view message) {
    GostopLog::Log(level, "[CLIENT]{}", message);
}

void Debug::LogException(const std::exception& exception) {
    qCritical("%s", exception.what());
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition)
        throw std::runtime_error(std::string(message));
}
