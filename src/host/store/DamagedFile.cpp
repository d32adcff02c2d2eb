#include "host/store/DamagedFile.h"

#include "engine/GostopLog.h"

#include <QDir>

using Gostop::GostopLog;
using Gostop::LOGLEVEL;

namespace Host {

bool SetDamagedFileAside(const QString& path) {
    QString aside = path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".damaged" + QString::number(number);
    const bool moved = QDir().rename(path, aside);
    GostopLog::Log(moved ? LOGLEVEL::WARN : LOGLEVEL::ERROR, "{} is unreadable and {} be kept as {}",
                   path.toStdString(), moved ? "will" : "cannot", aside.toStdString());
    return moved;
}

} // namespace Host
