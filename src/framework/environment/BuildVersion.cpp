/*
 * Splits a version into major and minor text and derives the build's names and numeric code from
 * them. Any text is accepted at construction; IsValid tells whether both pieces are usable
 * numbers.
 */
#include "framework/environment/BuildVersion.h"

#include <algorithm>

namespace {

// Short enough for the version code to fit an int.
constexpr std::size_t kMaxDigits = 7;

bool IsNumber(std::string_view text) {
    return !text.empty() && text.size() <= kMaxDigits &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view FirstPiece(std::string_view text) {
    return text.substr(0, text.find('.'));
}

} // namespace

BuildVersion::BuildVersion(std::string_view major, std::string_view minor) : MajorVersion(major), MinorVersion(minor) {}

BuildVersion::BuildVersion(std::string_view version) : MajorVersion(FirstPiece(version)) {
    // "1.4.2" gives 1 and 4, and the rest is dropped. Without a dot the minor stays empty, which
    // makes the version invalid.
    if (MajorVersion.size() < version.size())
        MinorVersion = FirstPiece(version.substr(MajorVersion.size() + 1));
}

bool BuildVersion::IsValid() const {
    return IsNumber(MajorVersion) && IsNumber(MinorVersion);
}

std::string BuildVersion::VersionString() const {
    return MajorVersion + '.' + MinorVersion;
}

std::string BuildVersion::VersionNameRelease() const {
    return VersionString() + ".9";
}

int BuildVersion::AosVersionCode() const {
    // 3.7 gives 307. The largest result, 9999999 * 100 + 9999999, is 1009999899. The check also
    // keeps std::stoi from throwing on text that is no number.
    return IsValid() ? std::stoi(MajorVersion) * 100 + std::stoi(MinorVersion) : 0;
}

std::string BuildVersion::FullVersionDesc() const {
    // 3.7 gives "3.7_307"; an invalid version ends in "_0".
    return VersionString() + '_' + std::to_string(AosVersionCode());
}
