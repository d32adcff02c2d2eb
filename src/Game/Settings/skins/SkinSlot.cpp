/*
 * Sets a slot up from its skin; the info is stored first because GetSkinType, which names the
 * object, reads it.
 */
#include "Game/Settings/skins/SkinSlot.h"

#include "host/Text.h"

REGISTER_COMPONENT(SkinSlot);

void SkinSlot::Intialize(const InGameSkinInfo& info, std::function<void(SkinSlot*)> action) {
    m_inGameSkinInfo = info;
    setObjectName(Host::ToQString(GetSkinType()));
    m_thumbnailSprite->ChangeSpriteName(info.CardSpriteName);
    SetUse(false);
    SetSelect(false);
    OnClick(this, std::bind_front(std::move(action), this));
}
