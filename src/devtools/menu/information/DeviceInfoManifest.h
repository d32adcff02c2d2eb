// The device's facts as the debug menu lists them, captured when the record is made.
#pragma once

#include "devtools/device/DeviceFacts.h"

#include <vector>

namespace MIREL::DebugMenu {

struct DeviceInfoManifest : DeviceFacts {
    struct Fact {
        std::string title; // On the information page.
        std::string value;
        std::string label = title; // In a report.
    };

    static std::string ScreenResolution();

    // In the order in which they are shown. The resolution and the battery are read now.
    std::vector<Fact> Facts() const;
};

} // namespace MIREL::DebugMenu
