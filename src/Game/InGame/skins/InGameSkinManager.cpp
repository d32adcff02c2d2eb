#include "Game/InGame/skins/InGameSkinManager.h"

void InGameSkinManager::OnCreateInstance() {
    Debug::LogVerb("[InGameSkinManager] Initialize");
    m_inGameSkinSetting.Initialize();
    if (const InGameSkinInfo* info = m_inGameSkinSetting.GetLocalLoadSkinType())
        Wear(*info);
}

void InGameSkinManager::OnChangeInGameSkin(std::string_view skinTypeName) {
    Debug::LogVerb("[InGameSkinManager] OnChangeInGameSkin Change :{0}", skinTypeName);
    const InGameSkinInfo* info = m_inGameSkinSetting.GetInGameSkin(skinTypeName);
    if (info && info->GetInGameType() != GetSkinType())
        Wear(*info);
}

void InGameSkinManager::Wear(const InGameSkinInfo& info) {
    m_skinInfo = info;
    Debug::LogVerb("[InGameSkinData] : {0}", GetSkinType());
    Q_EMIT skinChanged();
}
