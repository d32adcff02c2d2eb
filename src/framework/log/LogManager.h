// The optional file log: once its instance exists, every platform log entry also goes to a file in the data folder.
#pragma once

#include "framework/Singleton.h"
#include "framework/log/FileLogAppender.h"
#include "framework/log/LogQueue.h"

#include <optional>
#include <string>
#include <string_view>

class LogManager : public Vosk::SingletonMono<LogManager> {
public:
    // The build switch. While it is off, the four calls below do nothing.
    static constexpr bool IsSupport = false;

    // Starts the file log, or begins a new file if it runs already.
    static void BeginOrReset();
    // Writes what is pending, and then the separator.
    static void Flush(std::string_view separator);
    static std::string filePath();
    static bool IsActive() { return IsSupport && SingletonMono::IsActive(); }

    void RecreateLogAppender();

protected:
    void OnCreateInstance() override;
    void OnDestroy() override;

private:
    void OnLogCallback(const Host::LogEntry& entry);
    void PrintAllLog();
    void PrintAllLogAndFlush();

    std::optional<FileLogAppender> m_logAppender;
    LogQueue m_logQueue;
    Host::PlatformLog::Subscription m_subscription;
};
