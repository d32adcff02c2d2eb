// The blocks of facts between which a report's e-mail carries its text.
#pragma once

#include "devtools/menu/information/CloudBuildManifest.h"
#include "devtools/menu/information/DeviceInfoManifest.h"

namespace MIREL::DebugMenu {

inline constexpr std::string_view SEPERATOR = "----------------------------------";

struct CloudBuildInfo {
    // The first block stands for the rest of the run.
    static std::string Generate(const CloudBuildManifest& buildManifest);
};

struct DeviceInfo {
    static std::string Generate(const DeviceInfoManifest& deviceInfo);
};

} // namespace MIREL::DebugMenu
