/*
 * Shows the panel first and swaps it for the board once a run is started.
 */
#include "devtools/simulator/BotScene.h"

#include "framework/log/Debug.h"

REGISTER_COMPONENT(BotScene);

void BotScene::OnCreate() {
    // The table is loaded later, and must not cover the panel.
    parentItem()->setZ(1);
    m_pan->setVisible(false);
    m_cheatController->SetEnable(true);
}

void BotScene::UpdatePlay() {
    m_pan->setVisible(true);
    Debug::LogVerb("<color=white>{0} Update Play !!</color>", BotInfo::BOT_LOG);
    m_cheatController->SetEnable(false);
    // Needs the run that SetRun stored.
    for (const Gostop::USER_PHASE user : Gostop::kBothUsers)
        m_pan->SetDebugInfo(user, m_pan->GetBotInfoList(user));
    // The exchange returns the old flag, so only the first call initialises the board and enters
    // INIT; each later one enters RETRY.
    if (std::exchange(m_flagLoadScene, true))
        m_pan->SetState(BotPan::eSTATE::RETRY);
    else
        m_pan->Initalize(*m_cheatController);
}
