#include "host/Assets.h"

#include <QFile>
#include <QUrl>

namespace Host::Assets {

const std::filesystem::path& ShareDir() {
    static const auto folder =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/gostop";
    return folder;
}

std::filesystem::path Path(std::string_view relative) {
    return ShareDir() / "assets" / relative;
}

std::string FileUrl(std::string_view relative) {
    return QUrl::fromLocalFile(QString::fromStdString(Path(relative).native())).toEncoded().toStdString();
}

std::optional<std::string> ReadText(std::string_view relative) {
    QFile file(Path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

} // namespace Host::Assets
