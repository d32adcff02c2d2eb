/*
 * Treats an atlas as a mere folder path, checked once on loading; sprites are loaded by name on
 * request.
 */
#include "framework/assets/SpriteAtlas.h"

#include "host/Assets.h"

SpriteAtlas SpriteAtlas::Load(std::string_view path) {
    SpriteAtlas atlas;
    if (std::filesystem::is_directory(Host::Assets::Path(path)))
        atlas.m_path = path;
    return atlas;
}

Host::Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    return *this ? Host::Sprite::Load(fmt::format("{}/{}", m_path, name)) : Host::Sprite();
}
