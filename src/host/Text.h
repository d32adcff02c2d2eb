// The game keeps text as UTF-8; this is its one crossing into Qt.
#pragma once

#include <QString>

#include <string_view>

namespace Host {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace Host
