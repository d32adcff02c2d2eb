/*
 * Puts on the stored skin at start and swaps it on request. Both paths end in Wear, which keeps
 * the new entry before it signals, so a listener that reads the skin back gets the new one.
 */
#include "Game/InGame/skins/InGameSkinManager.h"

REGISTER_COMPONENT(InGameSkinManager);

void InGameSkinManager::OnCreateInstance() {
    Debug::LogVerb("[InGameSkinManager] Initialize");
    m_inGameSkinSetting.Initialize();
    if (const InGameSkinInfo* info = m_inGameSkinSetting.GetLocalLoadSkinType())
        Wear(*info);
    if (m_runtimeLoad_Component)
        m_runtimeLoad_Component->startingSkinKey = [this] { return GetSkinType(); };
}

void InGameSkinManager::OnChangeInGameSkin(std::string_view skinTypeName) {
    Debug::LogVerb("[InGameSkinManager] OnChangeInGameSkin Change :{0}", skinTypeName);
    const InGameSkinInfo* info = m_inGameSkinSetting.GetInGameSkin(skinTypeName);
    // An unknown key comes back as the default entry, so it can still change the skin.
    if (!info || info->GetInGameType() == GetSkinType())
        return;
    Wear(*info);
    if (m_runtimeLoad_Component)
        m_runtimeLoad_Component->UpdateSkin(GetSkinType());
}

void InGameSkinManager::Wear(const InGameSkinInfo& info) {
    m_skinInfo = info;
    Debug::LogVerb("[InGameSkinData] : {0}", GetSkinType());
    Q_EMIT skinChanged();
}
