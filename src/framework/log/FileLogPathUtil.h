// How log files are named, <base>_<launch time>[_<tag>].txt, and which of them are old enough to go.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QString>

class FileLogPathUtil {
public:
    static constexpr int m_rollDays = 7;
    static constexpr char m_separtor = '_';
    static constexpr QStringView m_timestampFormat = u"yyMMddHHmmss";

    // Throws when the base name or the tag holds the separator, which would hide the time stamp.
    FileLogPathUtil(const QString& baseFilePath, const QString& tag, const QDateTime& logTime);

    const QDir& LogDirectory() const { return m_logDirectory; }
    const QString& LogFileName() const { return m_logFileName; }
    QString LogFilePattern() const { return '*' + m_extension; }

    // Whether the file's name carries a time more than a week before the launch day.
    bool IsRollupFile(const QString& logFile) const;

private:
    QDir m_logDirectory;
    QString m_extension;
    QString m_logFileName;
    QDateTime m_unrollBegin;
};
