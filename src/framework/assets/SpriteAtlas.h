// A set of sprites that are looked up by name: a folder below assets/ with one SVG file for each.
#pragma once

#include "host/ui/Sprite.h"

#include <string>

class SpriteAtlas {
public:
    // The null atlas, which has no sprites.
    SpriteAtlas() = default;

    // Null when there is no such folder.
    static SpriteAtlas Load(std::string_view path);

    // Null when the atlas has none of that name.
    Host::Sprite GetSprite(std::string_view name) const;

    const std::string& Path() const { return m_path; }
    explicit operator bool() const { return !m_path.empty(); }
    bool operator==(const SpriteAtlas& other) const = default;

private:
    std::string m_path;
};
