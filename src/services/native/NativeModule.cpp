/*
 * Replaces a file's content and turns the failure text that may come back into an exception naming
 * the path.
 */
#include "services/native/NativeModule.h"

#include "host/Text.h"
#include "host/store/WholeFile.h"

#include <stdexcept>

void iNativeModule::WriteAllBytes(const std::filesystem::path& path, const QByteArray& bytes) {
    if (const std::optional<QString> failure = Host::ReplaceFile(Host::ToQString(path.string()), bytes))
        throw std::runtime_error(path.string() + ": " + failure->toStdString());
}
