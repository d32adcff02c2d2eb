/*
 * Draws the picture from the worn skin, and again after each change of skin or sprite name.
 * SetSprite only sets the property and leaves the drawing to its change signal.
 */
#include "Game/InGame/skins/InGameSkin_Component.h"

#include "Game/InGame/skins/InGameSkinManager.h"
#include "host/Text.h"

REGISTER_COMPONENT(InGameSkin_Component);

void InGameSkin_Component::OnCreate() {
    connect(InGameSkinManager::Instance(), &InGameSkinManager::skinChanged, this, &InGameSkin_Component::UpdateSkin);
    connect(this, &InGameSkin_Component::spriteNameChanged, this, &InGameSkin_Component::UpdateSkin);
    UpdateSkin();
}

void InGameSkin_Component::SetSprite(std::string_view name) {
    setProperty("spriteName", Host::ToQString(name));
}

void InGameSkin_Component::UpdateSkin() {
    const InGameSkinParts parts = m_isBackground ? InGameSkinParts::Background : InGameSkinParts::Card;
    // The qualifier is needed because this class's own SetSprite, which takes a name, hides the
    // base's.
    Picture::SetSprite(InGameSkinManager::Instance()->GetSkin().GetSprite(parts, m_spriteName.toStdString()));
}
