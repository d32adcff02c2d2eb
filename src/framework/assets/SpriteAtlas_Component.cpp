/*
 * Keeps the picture in step with its sprite name and atlas: a change of either ends in
 * SetMaterialDirty, which looks the sprite up.
 */
#include "framework/assets/SpriteAtlas_Component.h"

#include "host/Text.h"

REGISTER_COMPONENT(SpriteAtlas_Component);

SpriteAtlas_Component::SpriteAtlas_Component() {
    connect(this, &SpriteAtlas_Component::spriteNameChanged, this, &SpriteAtlas_Component::SetMaterialDirty);
    connect(this, &SpriteAtlas_Component::atlasPathChanged, this,
            [this] { SetSpriteAtlas(SpriteAtlas::Load(m_atlasPath.toStdString())); });
}

void SpriteAtlas_Component::SetSpriteName(std::string_view name) {
    // Set as a property so that spriteNameChanged fires and the sprite is refreshed.
    setProperty("spriteName", Host::ToQString(name));
}

void SpriteAtlas_Component::SetSpriteAtlas(const SpriteAtlas& atlas) {
    if (std::exchange(m_spriteAtlas, atlas) != atlas)
        SetMaterialDirty();
}

void SpriteAtlas_Component::SetMaterialDirty() {
    // A name may lead into a sub-folder of the atlas, which the sprite's own name leaves out.
    const QString shown = Host::ToQString(GetSprite().Name());
    // With the name "icons/star" unchanged and "star" shown, nothing happens; if "moon" is shown,
    // it becomes the name. Writing the member directly emits no signal, so this does not call
    // itself again.
    if (m_spriteName == m_lastSpriteName && !shown.isEmpty() && shown != m_spriteName.section('/', -1))
        m_spriteName = shown;
    m_lastSpriteName = m_spriteName;
    SetSprite(m_spriteAtlas.GetSprite(SpriteName()));
}
