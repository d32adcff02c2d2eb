#include "host/store/WholeFile.h"

#include <QSaveFile>

namespace Host {

std::optional<QString> ReplaceFile(const QString& path, QByteArrayView bytes, QFileDevice::Permissions permissions) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (permissions)
        file.setPermissions(permissions);
    // A commit alone would put in place what a full disk has cut short; the copy left uncommitted is discarded.
    if (file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() && file.commit())
        return std::nullopt;
    return file.errorString();
}

} // namespace Host
