// The form that the texts of sign-in failures share.
#pragma once

#include <QSysInfo>

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace ErrorText {

// Such as GE002 or GE-001.
inline std::string ViewCode(std::string_view prefix, int code) {
    return fmt::format("{}{}{:03}", prefix, code < 0 ? "-" : "", std::abs(std::int64_t{code}));
}

inline std::string Compose(std::string_view source, std::string_view viewCode, std::string_view description,
                           std::string_view extraLine) {
    return fmt::format("[{}][EXCEPTION] {}\n{}\n{}{}", source, viewCode, description, extraLine,
                       extraLine.empty() ? "" : "\n");
}

inline std::string UnsupportedPlatform() {
    return fmt::format("Not supported platform {}.", QSysInfo::prettyProductName().toStdString());
}

} // namespace ErrorText
