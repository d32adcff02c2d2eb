/*
 * Opens a new log file for a launch, after deleting old ones from the same folder, and writes a
 * header and log items to it. The constructor does the clean-up and the opening; a bad name or a
 * failed open is logged and leaves the file closed. All output ends in the Write that takes text,
 * which, like Flush, does nothing while the file is closed.
 */
#include "framework/log/FileLogAppender.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"
#include "framework/log/FileLogPathUtil.h"
#include "host/Clock.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSysInfo>

using Host::LogType;

namespace {

// Files whose names carry no readable time stamp stay, even with the same extension.
void RollUp(const FileLogPathUtil& paths) {
    for (const QFileInfo& file : paths.LogDirectory().entryInfoList({paths.LogFilePattern()}, QDir::Files))
        if (paths.IsRollupFile(file.fileName()))
            QFile::remove(file.filePath());
}

std::string Sortable(const QDateTime& time) {
    return time.toString(u"yyyy-MM-dd HH:mm:ss'Z'").toStdString();
}

char Initial(LogType type) {
    switch (type) {
    case LogType::Assert: return 'A';
    case LogType::Warning: return 'W';
    case LogType::Log: return 'L';
    default: return 'E';
    }
}

} // namespace

FileLogAppender::FileLogAppender(const QString& baseFile, const QString& tag) {
    try {
        // Throws std::runtime_error for a name that holds the separator; the catch below turns
        // that into a log line.
        const FileLogPathUtil paths(baseFile, tag, Host::Clock::Now());
        if (!paths.LogDirectory().exists())
            return;
        RollUp(paths);
        // The name is set before opening so that FilePath can report it when the open fails.
        m_file.setFileName(paths.LogFileName());
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Text))
            Debug::LogError("Cannot open {}: {}", FilePath(), m_file.errorString().toStdString());
    } catch (const std::runtime_error& error) {
        Debug::LogError(error.what());
    }
}

void FileLogAppender::WriteHeader(std::string_view package) {
    // The executable's modification time serves as the build time.
    const QDateTime built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    const bool software = QQuickWindow::graphicsApi() == QSGRendererInterface::Software;
    Write(fmt::format("<HEADER>\n  Package: {}\n  Launch date: {}\n", package, Sortable(Host::Clock::Now())));
    Write(fmt::format("  Build : ver. {} at {}/ Qt {}\n", ZPH_Environment::Version.VersionString(), Sortable(built),
                      qVersion()));
    Write(fmt::format("  Device: {}/ {}/ {}\n", QSysInfo::currentCpuArchitecture().toStdString(),
                      QGuiApplication::platformName().toStdString(), software ? "Software" : "GPU"));
    Write(fmt::format("  OS: {}\n  Path: {}\n", QSysInfo::prettyProductName().toStdString(), FilePath()));
}

// Plain Log items leave out the stack trace; for the others it follows on the next line.
void FileLogAppender::Write(const LogItem& item) {
    Write(fmt::format("<{}> {}\n{}", Initial(item.type), item.text, item.type == LogType::Log ? "" : item.stackTrace));
}

void FileLogAppender::Write(std::string_view text) {
    if (Enabled())
        m_file.write(text.data(), std::ssize(text));
}

void FileLogAppender::Flush() {
    if (Enabled())
        m_file.flush();
}
