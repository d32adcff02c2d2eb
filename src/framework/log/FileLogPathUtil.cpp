/*
 * Builds a launch's log file name and reads the time back out of such names to find those due for
 * removal, so the writing and the parsing must change together.
 */
#include "framework/log/FileLogPathUtil.h"

#include "framework/log/Debug.h"

#include <QFileInfo>

namespace {

// With a base of my_game the second piece would be "game" instead of the time, and the file would
// never count as old.
QString FilterFileName(const QString& name) {
    Debug::Assert(!name.contains(FileLogPathUtil::m_separtor),
                  fmt::format("Log filename({}) can not contain {}.", name.toStdString(), FileLogPathUtil::m_separtor));
    return name;
}

QString GetTimeSuffix(const QDateTime& now) {
    return now.toString(FileLogPathUtil::m_timestampFormat);
}

// For example, 240305142233 becomes 20240305142233 and is read as yyyyMMddHHmmss.
QDateTime TryParseDateTiemFromTimeStamp(const QString& timestamp) {
    // Left to itself, Qt takes a two-digit year for one of the last century.
    return QDateTime::fromString("20" + timestamp, "yy" + FileLogPathUtil::m_timestampFormat.toString());
}

// Invalid when the name has no time stamp.
QDateTime TryGetDateTime(const QString& logFile) {
    const QStringList pieces = QFileInfo(logFile).completeBaseName().split(FileLogPathUtil::m_separtor);
    if (pieces.size() != 2 && pieces.size() != 3)
        return {};
    return TryParseDateTiemFromTimeStamp(pieces[1]);
}

} // namespace

// The limit is the start of a day: for a launch at any hour on 10 March it is the start of 3
// March, so a file from late on 2 March goes.
FileLogPathUtil::FileLogPathUtil(const QString& baseFilePath, const QString& tag, const QDateTime& logTime)
    : m_unrollBegin(logTime.date().addDays(-m_rollDays).startOfDay()) {
    const QFileInfo base(baseFilePath);
    m_logDirectory = base.dir();
    m_extension = '.' + base.suffix();
    QStringList pieces{FilterFileName(base.completeBaseName()), GetTimeSuffix(logTime)};
    if (!tag.isEmpty())
        pieces += FilterFileName(tag);
    m_logFileName = m_logDirectory.filePath(pieces.join(m_separtor) + m_extension);
}

// A name without a readable time gives an invalid date, and that file is kept.
bool FileLogPathUtil::IsRollupFile(const QString& logFile) const {
    const QDateTime time = TryGetDateTime(logFile);
    return time.isValid() && time < m_unrollBegin;
}
