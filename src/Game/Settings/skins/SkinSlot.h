// One skin on offer in the skin dialog: its small picture, marked when it is in use and when it is picked.
#pragma once

#include "Game/InGame/skins/InGameSkinSetting.h"
#include "framework/assets/ProjectSkin_Component.h"
#include "host/ui/Button.h"

class SkinSlot : public Host::Button {
    Q_OBJECT
    BINDING(ProjectSkin_Component*, thumbnailSprite)
    BINDING(QQuickItem*, useObject)
    BINDING(QQuickItem*, selectObject)

public:
    // A tap calls `action`.
    void Intialize(const InGameSkinInfo& info, std::function<void(SkinSlot*)> action);

    void SetUse(bool isInUse) { m_useObject->setVisible(isInUse); }
    void SetSelect(bool isPicked) { m_selectObject->setVisible(isPicked); }

    const InGameSkinInfo& GetSkinInfo() const { return m_inGameSkinInfo; }
    std::string GetSkinType() const { return m_inGameSkinInfo.GetInGameType(); }

private:
    InGameSkinInfo m_inGameSkinInfo;
};
