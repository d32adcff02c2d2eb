#include "framework/log/FileLogPathUtil.h"

#include "framework/log/Debug.h"

#include <QFileInfo>

namespace {

constexpr char kSeparator = '_';
constexpr QStringView kTimestampFormat = u"yyMMddHHmmss";

QString FilterFileName(const QString& name) {
    Debug::Assert(!name.contains(kSeparator),
                  fmt::format("Log filename({}) can not contain {}.", name.toStdString(), kSeparator));
    return name;
}

// Invalid when the name has no time stamp.
QDateTime TryGetDateTime(const QString& logFile) {
    const QStringList pieces = QFileInfo(logFile).completeBaseName().split(kSeparator);
    if (pieces.size() != 2 && pieces.size() != 3)
        return {};
    // Left to itself, Qt takes a two-digit year for one of the last century.
    return QDateTime::fromString("20" + pieces[1], "yy" + kTimestampFormat.toString());
}

} // namespace

FileLogPathUtil::FileLogPathUtil(const QString& baseFilePath, const QString& tag, const QDateTime& logTime)
    : m_unrollBegin(logTime.date().addDays(-kRollDays).startOfDay()) {
    const QFileInfo base(baseFilePath);
    m_logDirectory = base.dir();
    m_extension = '.' + base.suffix();
    QStringList pieces{FilterFileName(base.completeBaseName()), logTime.toString(kTimestampFormat)};
    if (!tag.isEmpty())
        pieces += FilterFileName(tag);
    m_logFileName = m_logDirectory.filePath(pieces.join(kSeparator) + m_extension);
}

bool FileLogPathUtil::IsRollupFile(const QString& logFile) const {
    const QDateTime time = TryGetDateTime(logFile);
    return time.isValid() && time < m_unrollBegin;
}
