// The pictures that the table's displays share.
#pragma once

#include "host/ui/Sprite.h"

#include <string>

inline Host::Sprite CommonUISprite(const std::string& name) {
    return Host::Sprite::Load("SpriteAtlas/Common/UI_Common/" + name);
}
