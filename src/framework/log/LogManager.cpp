/*
 * Carries platform log entries through a queue into the current log file. RecreateLogAppender
 * opens the file and subscribes to the platform log; OnLogCallback then queues each entry and,
 * when Push returns true, schedules PrintAllLogAndFlush. Flush, the app's flush request and
 * destruction empty the same queue.
 */
#include "framework/log/LogManager.h"

#include "framework/environment/ProjectSetting.h"
#include "host/App.h"
#include "host/Text.h"

#include <QDir>

namespace {

// The base of the files' names: the last word of the app's identifier, in the log folder.
QString GetLogFilePath(std::string_view identifier) {
    const auto folder = Host::App::Instance().DataDir() / "log";
    // FileLogAppender opens nothing in a folder that does not exist.
    QDir().mkpath(Host::ToQString(folder.native()));
    const auto dot = identifier.rfind('.');
    // An identifier of com.example.game gives "game".
    const auto name = dot == identifier.npos ? "log" : identifier.substr(dot + 1);
    return Host::ToQString(fmt::format("{}/{}.txt", folder.native(), name));
}

} // namespace

void LogManager::BeginOrReset() {
    if (IsActive())
        Instance()->RecreateLogAppender();
    else if (IsSupport)
        SafeCreate();
}

void LogManager::Flush(std::string_view separator) {
    if (!IsActive())
        return;
    // Queued entries go first, so that the separator follows them.
    Instance()->PrintAllLogAndFlush();
    Instance()->m_logAppender->Write(separator);
    Instance()->m_logAppender->Flush();
}

std::string LogManager::filePath() {
    return IsActive() ? Instance()->m_logAppender->FilePath() : "";
}

void LogManager::OnCreateInstance() {
    RecreateLogAppender();
    connect(&Host::App::Instance(), &Host::App::flushRequested, this, &LogManager::PrintAllLogAndFlush);
}

void LogManager::OnDestroy() {
    // The subscription is dropped before the last print, so that no later entry is left in the
    // queue.
    m_subscription.reset();
    PrintAllLogAndFlush();
}

void LogManager::RecreateLogAppender() {
    // Queued entries belong to the old file, so they are written before the appender is replaced.
    PrintAllLogAndFlush();
    const std::string identifier = Vosk::ProjectSetting::Instance().Product().identifier;
    m_logAppender.emplace(GetLogFilePath(identifier));
    m_logAppender->WriteHeader(identifier);
    // Subscribes once, however often the file is recreated; a second subscription would queue
    // entries twice.
    if (m_logAppender->Enabled() && !m_subscription)
        m_subscription = Host::PlatformLog::Listen(std::bind_front(&LogManager::OnLogCallback, this));
}

void LogManager::OnLogCallback(const Host::LogEntry& entry) {
    // The queued call writes the file later, from the event loop of this object's thread, not
    // inside the log call.
    if (m_logQueue.Push(entry))
        QMetaObject::invokeMethod(this, &LogManager::PrintAllLogAndFlush, Qt::QueuedConnection);
}

void LogManager::PrintAllLog() {
    for (const LogItem& item : m_logQueue.PopAll())
        m_logAppender->Write(item);
}

void LogManager::PrintAllLogAndFlush() {
    if (!m_logAppender)
        return;
    PrintAllLog();
    m_logAppender->Flush();
}
