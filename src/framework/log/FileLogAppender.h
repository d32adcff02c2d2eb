// Writes one launch's log file, and removes those of launches more than a week ago.
#pragma once

#include "framework/log/LogQueue.h"

#include <QFile>

#include <string>
#include <string_view>

// The file log never stops the game: without an open file every call does nothing.
class FileLogAppender {
public:
    // The file is named after `baseFile`, the time and the tag. Its folder must exist.
    explicit FileLogAppender(const QString& baseFile, const QString& tag = {});

    bool Enabled() const { return m_file.isOpen(); }
    std::string FilePath() const { return m_file.fileName().toStdString(); }

    // What a reader of the log wants to know first: which build ran where, and when.
    void WriteHeader(std::string_view package);
    void Write(const LogItem& item);
    void Write(std::string_view text);
    void Flush();

private:
    QFile m_file;
};
