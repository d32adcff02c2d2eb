/*
 * Switches between two sub-pages by comparing each with the one asked for, so the button of the
 * page on show is the one that cannot be pressed. Both are initialized before the build's is shown
 * first.
 */
#include "devtools/menu/information/InformationPage.h"

namespace MIREL::DebugMenu {

REGISTER_COMPONENT(InformationPage);

void InformationPage::OnCreate() {
    m_buildInfoButton->OnClick(this, [this] { ShowBuildInfo(); });
    m_deviceInfoButton->OnClick(this, [this] { ShowDeviceInfo(); });
    m_deviceInfoPage->Initialize();
    m_buildInfoPage->Initialize();
    ShowBuildInfo();
}

void InformationPage::ShowSubPage(const AbstractInfoSubPage* page) {
    m_buildInfoPage->setVisible(page == m_buildInfoPage);
    m_deviceInfoPage->setVisible(page == m_deviceInfoPage);
    m_buildInfoButton->SetInteractable(page != m_buildInfoPage);
    m_deviceInfoButton->SetInteractable(page != m_deviceInfoPage);
}

} // namespace MIREL::DebugMenu
