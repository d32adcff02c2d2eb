// The builders for Android and iOS. They know their configuration, but have no toolchain to make a package with.
#pragma once

#include "devtools/batch/BatchBuilderForCommon.h"

class BatchBuilderForAOS : public BatchBuilderForCommon {
public:
    std::string keyStoreName;
    std::string keyStorePass;
    std::string keyAliasName;
    std::string keyAliasPass;
    bool buildAAB = true;

private:
    Settings PlatformSettings() const override;
    void BuildSetting() override;
};

class BatchBuilderForiOS : public BatchBuilderForCommon {
public:
    std::string buildNumber;
    std::string appleDeveloperTeamID;

private:
    Settings PlatformSettings() const override;
    void BuildSetting() override;
};
