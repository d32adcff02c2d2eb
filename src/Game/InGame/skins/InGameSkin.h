// One look of the table: its felt, and the frame and back of its cards.
#pragma once

#include "host/ui/Sprite.h"

#include <QObject>

#include <string>

enum class InGameSkinParts { None, Background, Card, Animation, Popup };

class InGameSkin {
public:
    InGameSkin() = default;
    explicit InGameSkin(std::string folder) : m_folder(std::move(folder)) {}

    // Only the background and the cards have sprites.
    Host::Sprite GetSprite(InGameSkinParts parts, std::string_view name) const;

private:
    std::string m_folder;
};
