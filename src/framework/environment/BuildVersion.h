// A version of the app, such as 6.03. The minor part reads as a decimal fraction, so its leading zero matters.
#pragma once

#include <string>
#include <string_view>

struct BuildVersion {
    std::string MajorVersion;
    std::string MinorVersion;

    BuildVersion() = default;
    BuildVersion(std::string_view major, std::string_view minor);
    // From "major.minor"; further pieces are ignored.
    explicit BuildVersion(std::string_view version);

    bool operator==(const BuildVersion&) const = default;

    // Whether both parts are decimal numbers.
    bool IsValid() const;

    std::string VersionString() const;      // 6.03
    std::string VersionNameRelease() const; // 6.03.9
    int AosVersionCode() const;             // 603
    std::string FullVersionDesc() const;    // 6.03_603
};
