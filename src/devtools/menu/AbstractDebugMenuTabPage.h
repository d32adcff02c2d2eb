// The base of the pages that open over the debug menu's buttons.
#pragma once

#include "host/ui/Button.h"

namespace MIREL::DebugMenu {

class AbstractDebugMenuTabPage : public Host::Component {
    Q_OBJECT
    // A page without a caption gets no tab; code reaches it through DebugMenu::GetPage.
    SETTING(QString, buttonText, {})
    BINDING(Host::Button*, backButton)

public:
    bool HasButton() const { return !m_buttonText.isEmpty(); }
    const QString& ButtonText() const { return m_buttonText; }
    Host::Button* BackButton() const { return m_backButton; }

    Host::Button* TabButton = nullptr;
};

} // namespace MIREL::DebugMenu
