// The table's panel of achievements, with a tab for each kind. It keeps its tab between openings.
#pragma once

#include "devtools/achievements/DebugGPGSContent.h"

class DebugGPGSMenu : public Host::Component {
    Q_OBJECT
    BINDING_LIST(DebugGPGSContent, contentList)

public:
    void Open();
    Q_INVOKABLE void Close() { setVisible(false); }
    Q_INVOKABLE void OnButtonTab(DebugGPGSContent* content) { SetCurrentTab(content->GetAchiementType()); }

private:
    void SetCurrentTab(AchievementTypes type);
    void UpdateItem() const;

    AchievementTypes m_currentTab = AchievementTypes::Game_Win;
};
