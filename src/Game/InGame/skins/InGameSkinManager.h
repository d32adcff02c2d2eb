// Holds the skin that the table wears, and dresses every skinned picture anew when it changes.
#pragma once

#include "Game/InGame/skins/InGameSkinSetting.h"
#include "framework/Singleton.h"
#include "framework/assets/RuntimeLoad_Component.h"

class InGameSkinManager : public Vosk::SingletonMonoDestroy<InGameSkinManager> {
    Q_OBJECT
    // Swaps the templates that differ by skin.
    SETTING(RuntimeLoad_Component*, runtimeLoad_Component, nullptr)

public:
    const ::InGameSkinSetting& InGameSkinSetting() const { return m_inGameSkinSetting; }
    const InGameSkin& GetSkin() const { return m_skinInfo.InGameSkin; }
    std::string GetSkinType() const { return m_skinInfo.GetInGameType(); }

    // Storing the choice is up to the caller.
    void OnChangeInGameSkin(std::string_view skinTypeName);

Q_SIGNALS:
    void skinChanged();

private:
    void OnCreateInstance() override;
    void Wear(const InGameSkinInfo& info);

    ::InGameSkinSetting m_inGameSkinSetting;
    InGameSkinInfo m_skinInfo;
};
