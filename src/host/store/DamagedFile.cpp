#include "host/store/DamagedFile.h"

#include "engine/GostopLog.h"
#include "host/store/WholeFile.h"

#include <QDir>

#include <utility>

using Gostop::GostopLog;
using Gostop::LOGLEVEL;

namespace Host {

namespace {

// The first free name, and the one before it, which is empty when there is none.
std::pair<QString, QString> AsideNames(const QString& path) {
    QString aside = path + ".damaged";
    QString last;
    for (int number = 2; QFile::exists(aside); ++number)
        last = std::exchange(aside, path + ".damaged" + QString::number(number));
    return {aside, last};
}

} // namespace

bool SetDamagedFileAside(const QString& path) {
    const QString aside = AsideNames(path).first;
    const bool moved = QDir().rename(path, aside);
    GostopLog::Log(moved ? LOGLEVEL::WARN : LOGLEVEL::ERROR, "{} is unreadable and {} be kept as {}",
                   path.toStdString(), moved ? "will" : "cannot", aside.toStdString());
    return moved;
}

void KeepDamagedCopy(const QString& path, QByteArrayView bytes) {
    const auto [aside, last] = AsideNames(path);
    if (QFile file(last); !last.isEmpty() && file.open(QFile::ReadOnly) && file.readAll() == bytes)
        return;
    const std::optional<QString> failure = ReplaceFile(aside, bytes);
    GostopLog::Log(LOGLEVEL::WARN, "What {} held {} kept as {}{}", path.toStdString(), failure ? "cannot be" : "is",
                   aside.toStdString(), failure ? ": " + failure->toStdString() : "");
}

} // namespace Host
