/*
 * Finds a free name for what cannot be read, and moves or writes it there beside what was set
 * aside before. AsideNames picks the name by asking a callback, which AsideFileNames answers from
 * the disk. SetDamagedFileAside then renames the file itself, while KeepDamagedCopy writes out
 * bytes that its caller holds.
 */
#include "host/store/DamagedFile.h"

#include "engine/GostopLog.h"
#include "host/Text.h"
#include "host/store/WholeFile.h"

#include <QDir>

#include <utility>

using Gostop::GostopLog;
using Gostop::LOGLEVEL;

namespace Host {

std::pair<std::string, std::string> AsideNames(std::string_view name,
                                               const std::function<bool(const std::string&)>& isTaken) {
    const std::string first = std::string(name) + ".damaged";
    std::string aside = first;
    std::string last;
    // With x.damaged and x.damaged2 taken, aside ends as x.damaged3 and last as x.damaged2; with
    // neither taken, last stays empty.
    for (int number = 2; isTaken(aside); ++number)
        last = std::exchange(aside, first + std::to_string(number));
    return {aside, last};
}

namespace {

std::pair<QString, QString> AsideFileNames(const QString& path) {
    const auto [aside, last] =
        AsideNames(path.toStdString(), [](const std::string& name) { return QFile::exists(ToQString(name)); });
    return {ToQString(aside), ToQString(last)};
}

} // namespace

bool SetDamagedFileAside(const QString& path) {
    const QString aside = AsideFileNames(path).first;
    const bool moved = QDir().rename(path, aside);
    GostopLog::Log(moved ? LOGLEVEL::WARN : LOGLEVEL::ERROR, "{} is unreadable and {} be kept as {}",
                   path.toStdString(), moved ? "will" : "cannot", aside.toStdString());
    return moved;
}

void KeepDamagedCopy(const QString& path, QByteArrayView bytes) {
    const auto [aside, last] = AsideFileNames(path);
    // A last copy that cannot be opened counts as different, so the bytes are written again under
    // the next name.
    if (QFile file(last); !last.isEmpty() && file.open(QFile::ReadOnly) && file.readAll() == bytes)
        return;
    const std::optional<QString> failure = ReplaceFile(aside, bytes);
    GostopLog::Log(LOGLEVEL::WARN, "What {} held {} kept as {}{}", path.toStdString(), failure ? "cannot be" : "is",
                   aside.toStdString(), failure ? ": " + failure->toStdString() : "");
}

} // namespace Host
