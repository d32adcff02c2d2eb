/*
 * Puts the developer panels over each table, closed at first. Install registers the view with
 * InGameScene, OnCreate hides the layer in a release environment or else adds the helper with the
 * menu's buttons, and OnStart begins to watch the result popups.
 */
#include "devtools/table/InGameDebugLayer.h"

#include "Game/InGame/InGameScene.h"
#include "devtools/bridge/DebugMenuSummoner.h"
#include "devtools/table/InGameDebugHelper.h"
#include "framework/environment/ZPH_Environment.h"
#include "host/scene/Templates.h"
#include "results/ResultLayer.h"

REGISTER_COMPONENT(InGameDebugLayer);

void InGameDebugLayer::Install() {
    DebugMenuSummoner::SetButtonShown(InGameDebugHelper::debugEnable());
    InGameScene::OnEachTable([](QQuickItem* overlay) { Host::Instantiate("InGameDebugLayerView", overlay); });
}

void InGameDebugLayer::OnStart() {
    ResultLayer* results = ResultLayer::Instance();
    if (!results)
        return;
    const auto update = [this, results] {
        // All popups are looked at on each change: if two are up and one is hidden, the flag stays
        // true until the other goes too.
        m_isResultShown = std::ranges::any_of(results->Popups(), &QQuickItem::isVisible);
    };
    for (ResultPanel* popup : results->Popups())
        connect(popup, &QQuickItem::visibleChanged, this, update);
}

void InGameDebugLayer::OnCreate() {
    setVisible(!ZPH_Environment::isRelease());
    if (!ZPH_Environment::isRelease())
        Host::Create<InGameDebugHelper>(this);
    Clear();
    m_botDebugMenu->Close();
    m_debugGPGSMenu->Close();
    m_debugUserStaticsMenu->Close();
    m_effectDebugMenu->Close();
}

void InGameDebugLayer::Clear() {
    m_cardAnimationMenu->Clear();
    m_cardConstMenu->Clear();
}
