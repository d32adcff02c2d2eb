// The desktop's builder: it brings the program up to date with CMake and makes a Debian package of it with CPack.
#pragma once

#include "devtools/batch/BatchBuilderForCommon.h"

#include <filesystem>
#include <optional>

class BatchBuilderForPC : public BatchBuilderForCommon {
public:
    // The sources, to be built with their release preset. Without them it is the build tree that this program is in.
    std::optional<std::filesystem::path> projectPath;

private:
    Settings PlatformSettings() const override;
    void BuildSetting() override;
    void Restore() override;

    std::filesystem::path BuildTree() const;
    std::string Program() const;
    void Pack() const;
};
