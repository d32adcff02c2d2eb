/*
 * Reads the list of boot atlases, turns each entry into a path and caches the loaded atlases under
 * it. The static getters go through Preloaded, which runs Preload first if the list has not been
 * read yet.
 */
#include "framework/assets/SpriteAtlasLoader.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"
#include "framework/util/JsonAsset.h"

namespace {

SpriteAtlasLoaderData LoadData() {
    const auto json = LoadJsonAsset("SpriteAtlas/ZPH_SpriteAtlasLoader");
    Debug::Assert(json.has_value(), "the list of atlases cannot be read");
    const auto entry = [&json](std::string_view key) {
        const auto fields = json->GetDictionary(key).value_or(Gostop::JsonDictionary());
        return SpriteAtlasLoaderPath{fields.GetBool("ProjectAsset"), fields.GetString("path")};
    };
    // Filled by position, so the order must follow the fields of SpriteAtlasLoaderData.
    return {entry("ProjectPopup"), entry("CommonNoti"), entry("CommonUI")};
}

} // namespace

std::string SpriteAtlasLoaderPath::Path() const {
    // The folder name comes back as a suffix: the path "UI" gives "SpriteAtlas/Common/UI_Common",
    // or "SpriteAtlas/Birch/UI_Birch" when each edition has its own and Birch is running.
    return fmt::format("SpriteAtlas/{0}/{1}_{0}", ProjectAsset ? ZPH_Environment::ProjectName() : "Common", path);
}

void SpriteAtlasLoader::Preload() {
    Debug::LogVerb("[SpriteAtlas]  Preload !! ");
    // A second call reads the list again, but atlases already in the cache are not reloaded.
    const SpriteAtlasLoaderData& data = spriteAtlasLoaderData.emplace(LoadData());
    for (const SpriteAtlasLoaderPath& entry : {data.ProjectPopup, data.CommonUI, data.CommonNoti})
        RequestAtlas(entry.Path());
}

void SpriteAtlasLoader::RequestAtlas(const std::string& path, const std::function<void(const SpriteAtlas&)>& callback) {
    if (!ExistSpriteAtlas(path)) {
        const SpriteAtlas atlas = SpriteAtlas::Load(path);
        Debug::LogVerb("[SpriteAtlas]  Load Path ::{}", path);
        // Leaves before the cache is touched. So ExistSpriteAtlas is true only for atlases that
        // did load, and a failed path is tried again at the next request.
        if (!atlas)
            return Debug::LogError("[SpriteAtlas]  Load Error :: {} ", path);
        m_spriteAtlases.emplace(path, atlas);
    }
    if (callback)
        callback(m_spriteAtlases.at(path));
}

SpriteAtlas SpriteAtlasLoader::GetSpriteAtlas(const std::string& key) const {
    return ExistSpriteAtlas(key) ? m_spriteAtlases.at(key) : SpriteAtlas();
}

SpriteAtlas SpriteAtlasLoader::GetSpriteAtlas(const SpriteAtlasLoaderPath& info) {
    const std::string path = info.Path();
    // The request is finished when it returns, so the next line finds the atlas, or gives the null
    // one after a failure.
    RequestAtlas(path);
    return GetSpriteAtlas(path);
}

// A dialog may have to report a failure before the boot has got as far as preloading.
SpriteAtlas SpriteAtlasLoader::Preloaded(SpriteAtlasLoaderPath SpriteAtlasLoaderData::*entry) {
    SpriteAtlasLoader& loader = *Instance();
    if (!loader.spriteAtlasLoaderData)
        loader.Preload();
    // Looks up by entry rather than by key, which gives an atlas that failed during Preload
    // another try.
    return loader.GetSpriteAtlas(*loader.spriteAtlasLoaderData.*entry);
}
