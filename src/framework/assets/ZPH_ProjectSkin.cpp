/*
 * Loads the atlas of every edition and picks one by the edition's number.
 */
#include "framework/assets/ZPH_ProjectSkin.h"

#include "host/scene/Component.h"

REGISTER_COMPONENT(ZPH_ProjectSkin);

SpriteAtlas ZPH_ProjectSkin::GetSpriteAtlas(Vosk::ProjectType type) const {
    const std::vector<SpriteAtlas> atlases = GetSpriteAtlases();
    // A negative value turns into a huge index, so one comparison guards both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < atlases.size() ? atlases[index] : SpriteAtlas();
}

std::vector<SpriteAtlas> ZPH_ProjectSkin::GetSpriteAtlases() const {
    std::vector<SpriteAtlas> atlases;
    // A missing folder still takes its place as a null atlas, which keeps positions equal to
    // edition numbers.
    for (const QString& path : {m_alder, m_birch, m_cedar, m_maple, m_willow})
        atlases.push_back(SpriteAtlas::Load(path.toStdString()));
    return atlases;
}
