// The app's cache of sprite atlases, and the rule by which common and per-edition atlases are named.
#pragma once

#include "framework/Singleton.h"
#include "framework/assets/SpriteAtlas.h"
#include "framework/util/SerializableDictionary.h"

struct SpriteAtlasLoaderPath {
    // Whether each edition has an atlas of its own.
    bool ProjectAsset = false;
    std::string path;

    std::string Path() const;
};

// The atlases that are loaded at boot.
struct SpriteAtlasLoaderData {
    SpriteAtlasLoaderPath ProjectPopup;
    SpriteAtlasLoaderPath CommonNoti;
    SpriteAtlasLoaderPath CommonUI;
};

class SpriteAtlasLoader : public Vosk::SingletonMono<SpriteAtlasLoader> {
public:
    static SpriteAtlas ProjectPopup() { return Preloaded(&SpriteAtlasLoaderData::ProjectPopup); }
    static SpriteAtlas CommonNoti() { return Preloaded(&SpriteAtlasLoaderData::CommonNoti); }
    static SpriteAtlas CommonUI() { return Preloaded(&SpriteAtlasLoaderData::CommonUI); }

    void Preload();

    // The callback is not called when the atlas cannot be loaded.
    void RequestAtlas(const std::string& path, const std::function<void(const SpriteAtlas&)>& callback = {});
    bool ExistSpriteAtlas(const std::string& key) const { return m_spriteAtlases.contains(key); }

    // Null unless it is cached.
    SpriteAtlas GetSpriteAtlas(const std::string& key) const;
    // Loads it on first use.
    SpriteAtlas GetSpriteAtlas(const SpriteAtlasLoaderPath& info);

    std::optional<SpriteAtlasLoaderData> spriteAtlasLoaderData;

private:
    static SpriteAtlas Preloaded(SpriteAtlasLoaderPath SpriteAtlasLoaderData::*entry);

    SerializableDictionary<std::string, SpriteAtlas> m_spriteAtlases;
};
