// Lists the device's facts.
#pragma once

#include "devtools/menu/information/AbstractInfoSubPage.h"
#include "devtools/menu/information/DeviceInfoManifest.h"

#include <optional>

namespace MIREL::DebugMenu {

class DeviceInfoPage : public AbstractInfoSubPage {
    Q_OBJECT

public:
    void Initialize() override { m_manifest.emplace(); }

    // Captures the facts now if Initialize has not.
    const DeviceInfoManifest& Manifest();

private:
    void AddElements() override;

    std::optional<DeviceInfoManifest> m_manifest;
};

} // namespace MIREL::DebugMenu
