#include "services/native/NativeModule.h"

#include "host/Text.h"

#include <QSaveFile>

#include <stdexcept>

void iNativeModule::WriteAllBytes(const std::filesystem::path& path, const QByteArray& bytes) {
    QSaveFile file(Host::ToQString(path.string()));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(path.string() + ": " + file.errorString().toStdString());
}
