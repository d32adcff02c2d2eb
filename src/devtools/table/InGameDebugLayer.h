// The table's layer of developer panels. It also carries the table's debug actions.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "devtools/achievements/DebugGPGSMenu.h"
#include "devtools/table/DebugGameAutoPlay.h"
#include "devtools/table/panels/BotDebugMenu.h"
#include "devtools/table/panels/DebugUserStaticsMenu.h"
#include "devtools/table/panels/EffectDebugMenu.h"
#include "devtools/table/timing/CardAnimationDebugMenu.h"
#include "devtools/table/timing/CardConstMenu.h"

class InGameDebugLayer : public InGameLayer<InGameDebugLayer> {
    Q_OBJECT
    BINDING(BotDebugMenu*, botDebugMenu)
    BINDING(DebugGPGSMenu*, debugGPGSMenu)
    BINDING(DebugUserStaticsMenu*, debugUserStaticsMenu)
    BINDING(CardAnimationDebugMenu*, cardAnimationMenu)
    BINDING(DebugGameAutoPlay*, debugGameAutoPlay)
    BINDING(EffectDebugMenu*, effectDebugMenu)
    BINDING(CardConstMenu*, cardConstMenu)
    // While one of the result's sheets is up, over whose edge the drawer's handle would lie.
    SHOWN(bool, isResultShown)

public:
    // Puts the layer on every table from now on.
    static void Install();

    void Clear() override;

    Q_INVOKABLE void OpenCardAnimationMenu() { m_cardAnimationMenu->Open(); }
    Q_INVOKABLE void OpenCardConstMenu() { m_cardConstMenu->Open(); }
    Q_INVOKABLE void OpenBotDebugMenu() { m_botDebugMenu->Open(); }
    Q_INVOKABLE void OpenGPGSDebugMenu() { m_debugGPGSMenu->Open(); }
    Q_INVOKABLE void OpenDebugUserStaticMenu() { m_debugUserStaticsMenu->Open(); }
    Q_INVOKABLE void CloseDebugUserStaticMenu() { m_debugUserStaticsMenu->Close(); }
    Q_INVOKABLE void OpenEffectDebugMenu() { m_effectDebugMenu->Show(); }
    Q_INVOKABLE void AutoPlay() { m_debugGameAutoPlay->Open(!m_debugGameAutoPlay->IsActive()); }

    BotDebugMenu& GetBotDebugMenu() const { return *m_botDebugMenu; }

private:
    void OnCreate() override;
    void OnStart() override;
};
