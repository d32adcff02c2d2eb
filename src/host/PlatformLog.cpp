/*
 * Funnels messages into Write, which prints a line to standard error and then hands the entry to
 * the listeners. Errors and exceptions get there through WriteError, which formats them first, and
 * Qt's messages through the handler that CaptureQtMessages installs. The list of listeners and its
 * flag share one mutex, so listeners run one at a time whichever thread logs.
 */
#include "host/PlatformLog.h"

#include "engine/GostopLog.h"

#include <QString>

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <list>
#include <mutex>

namespace Host::PlatformLog {
namespace {

struct Listeners {
    // Recursive, because a listener that logs comes back into Notify on the same thread while the
    // lock is still held.
    std::recursive_mutex mutex;
    std::list<Listener> all;
    bool notifying = false;
};

// Never destroyed, since Qt may still log while the process exits.
Listeners& TheListeners() {
    static auto* listeners = new Listeners;
    return *listeners;
}

std::atomic printsInformation = true;

void Notify(const LogEntry& entry) {
    Listeners& listeners = TheListeners();
    const std::scoped_lock lock(listeners.mutex);
    // A listener that logs must not hear itself for ever.
    if (std::exchange(listeners.notifying, true))
        return;
    for (const Listener& listener : listeners.all)
        Guarded([&] { listener(entry); });
    // Only the outermost call gets here; a nested one returns early and leaves the flag set for
    // it.
    listeners.notifying = false;
}

LogType TypeOf(QtMsgType type) {
    switch (type) {
    case QtWarningMsg: return LogType::Warning;
    case QtCriticalMsg:
    case QtFatalMsg: return LogType::Error;
    default: return LogType::Log;
    }
}

} // namespace

void Write(LogType type, std::string text, std::string stackTrace) {
    // With printing off, plain information still reaches the listeners below.
    if (type != LogType::Log || printsInformation)
        std::fputs((text + '\n').c_str(), stderr);
    Notify({type, std::move(text), std::move(stackTrace)});
}

void WriteError(LogType type, std::string_view text) {
    Write(type, Gostop::GostopLog::Line(Gostop::LOGLEVEL::ERROR, text));
}

void WriteException(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        WriteError(LogType::Exception, fmt::format("Exception: {}", error.what()));
    } catch (...) {
        WriteError(LogType::Exception, "Exception of an unknown kind");
    }
}

Subscription Listen(Listener listener) {
    Listeners& listeners = TheListeners();
    const std::scoped_lock lock(listeners.mutex);
    const auto place = listeners.all.insert(listeners.all.end(), std::move(listener));
    // The pointer's deleter does the unsubscribing. A list iterator stays valid while other
    // listeners come and go.
    return {&listeners, [place](Listeners* owner) {
                const std::scoped_lock lock(owner->mutex);
                owner->all.erase(place);
            }};
}

void SetPrintsInformation(bool prints) {
    printsInformation = prints;
}

void CaptureQtMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        Write(TypeOf(type), "[QT]" + text.toStdString());
    });
}

} // namespace Host::PlatformLog
