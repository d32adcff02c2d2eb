// Turns a report into an e-mail for the system's mail program, with the build's and the device's facts around it.
#pragma once

#include "devtools/controls/Dropdown.h"
#include "devtools/menu/AbstractDebugMenuTabPage.h"
#include "devtools/menu/information/CloudBuildInfoPage.h"
#include "devtools/menu/information/DeviceInfoPage.h"

namespace MIREL::DebugMenu {

class EmailPage : public AbstractDebugMenuTabPage {
    Q_OBJECT
    // The asset that lists the recipients under "emails".
    BINDING(QString, emailAddressesJson)
    BINDING(MIREL::DebugMenu::CloudBuildInfoPage*, cloudBuildInfoPage)
    BINDING(MIREL::DebugMenu::DeviceInfoPage*, deviceInfoPage)
    BINDING(Host::Button*, sendEmailButton)
    BINDING(Dropdown*, emailDropdown)
    LABEL(subjectText)
    LABEL(bodyText)

public:
    void Show(std::string_view subject, std::string_view body, std::function<void()> onBack);

private:
    void OnCreate() override;
    std::string GenerateBody(std::string_view submittedBody) const;
    void SendEmail() const;

    std::function<void()> m_onBack;
};

} // namespace MIREL::DebugMenu
