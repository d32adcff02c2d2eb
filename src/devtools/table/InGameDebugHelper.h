// The table's buttons in the debug menu.
#pragma once

#include "devtools/bridge/DebugMenuMono.h"

#include <QPointer>

class InGameDebugHelper : public Vosk::DebugMenuMono {
    Q_OBJECT

public:
    // Whether the table's debug texts and the menu's "." button show. It outlasts the table.
    static bool& debugEnable();

    Buttons GetMethodEnumerator() override;

private:
    Buttons MissionButtons();
    Buttons InspectionButtons();
    Buttons EffectButtons();

    Host::Task<> FailMissionTest();
    Host::Task<> ShowReviewTest();
    Host::Task<> ShowReviewTest2Async();
    Host::Task<> ShowInGameLevelUpEffect();
    void ShowProfiling();

    QPointer<QQuickItem> m_profilerDebugMenu;
};
