// A picture that shows the sprite of a given name from an atlas, and nothing when the atlas has none.
#pragma once

#include "framework/assets/SpriteAtlas.h"
#include "host/ui/Picture.h"

class SpriteAtlas_Component : public Host::Picture {
    Q_OBJECT
    SETTING(QString, spriteName, {})
    // The folder of the atlas that it starts with.
    SETTING(QString, atlasPath, {})

public:
    SpriteAtlas_Component();

    std::string SpriteName() const { return m_spriteName.toStdString(); }
    void SetSpriteName(std::string_view name);

    const SpriteAtlas& GetSpriteAtlas() const { return m_spriteAtlas; }
    void SetSpriteAtlas(const SpriteAtlas& atlas);

    // Looks the sprite up again. One that was set directly since the last time is adopted by its name.
    void SetMaterialDirty();

private:
    SpriteAtlas m_spriteAtlas;
    QString m_lastSpriteName;
};
