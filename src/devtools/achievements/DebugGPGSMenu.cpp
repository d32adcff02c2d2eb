/*
 * Shows the list of the current tab and hides the others, refreshing only the visible one.
 */
#include "devtools/achievements/DebugGPGSMenu.h"

REGISTER_COMPONENT(DebugGPGSMenu);

void DebugGPGSMenu::Open() {
    setVisible(true);
    UpdateItem();
}

void DebugGPGSMenu::SetCurrentTab(AchievementTypes type) {
    // exchange returns the previous tab, so choosing the current tab again does nothing.
    if (std::exchange(m_currentTab, type) != type)
        UpdateItem();
}

void DebugGPGSMenu::UpdateItem() const {
    for (DebugGPGSContent* content : m_contentList) {
        const bool isCurrent = content->GetAchiementType() == m_currentTab;
        content->setVisible(isCurrent);
        if (isCurrent)
            content->UpdateItem();
    }
}
