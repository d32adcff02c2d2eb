/*
 * Finds a skin's sprite in its own folder, or combines the shared motif with the skin's card
 * frame.
 */
#include "Game/InGame/skins/InGameSkin.h"

#include <fmt/format.h>

Host::Sprite InGameSkin::GetSprite(InGameSkinParts parts, std::string_view name) const {
    // Other parts get an empty sprite without a lookup.
    if (parts != InGameSkinParts::Background && parts != InGameSkinParts::Card)
        return {};
    if (Host::Sprite own = Host::Sprite::Load(fmt::format("{}/{}", m_folder, name)))
        return own;
    const Host::Sprite motif = Host::Sprite::Load(fmt::format("Cards/{}", name));
    return motif ? motif.Under(Host::Sprite::Load(m_folder + "/card_frame")) : motif;
}
