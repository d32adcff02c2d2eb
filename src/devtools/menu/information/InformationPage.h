// The debug menu's page of facts: either the build's or the device's.
#pragma once

#include "devtools/menu/AbstractDebugMenuTabPage.h"
#include "devtools/menu/information/AbstractInfoSubPage.h"

namespace MIREL::DebugMenu {

class InformationPage : public AbstractDebugMenuTabPage {
    Q_OBJECT
    BINDING(Host::Button*, buildInfoButton)
    BINDING(Host::Button*, deviceInfoButton)

public:
    BINDING(MIREL::DebugMenu::AbstractInfoSubPage*, buildInfoPage)
    BINDING(MIREL::DebugMenu::AbstractInfoSubPage*, deviceInfoPage)

    void ShowBuildInfo() { ShowSubPage(m_buildInfoPage); }
    void ShowDeviceInfo() { ShowSubPage(m_deviceInfoPage); }

private:
    void OnCreate() override;
    void ShowSubPage(const AbstractInfoSubPage* page);
};

} // namespace MIREL::DebugMenu
