// The skins that ship with the game. Each edition has entries of its own, of which the first is its default.
#pragma once

#include "Game/InGame/skins/InGameSkin.h"
#include "engine/Json.h"
#include "framework/environment/ZPH_Environment.h"

#include <vector>

struct InGameSkinInfo {
    ::InGameSkin InGameSkin;
    Vosk::ProjectType ProjectType = Vosk::ProjectType::Alder;
    std::string SkinName;
    // The large and the small picture by which the player chooses.
    std::string ThumbnailSpriteName;
    std::string CardSpriteName;

    void ParseJson(const Gostop::JsonDictionary& json);

    // The key under which the choice is stored.
    std::string GetInGameType() const { return fmt::format("{0}_{1}", ProjectType, SkinName); }
};

class InGameSkinSetting {
public:
    // Reads the shipped list, which stays empty if that is missing.
    void Initialize();

    const std::vector<InGameSkinInfo>& GetAllList() const { return m_inGameSkinList; }
    int GetSkinDefaultIndex() const;

    // A key that is none of this edition's gives the default. Null only when the list is empty.
    const InGameSkinInfo* GetInGameSkin(std::string_view name) const;
    // The skin that the player has chosen.
    const InGameSkinInfo* GetLocalLoadSkinType() const;

private:
    std::vector<InGameSkinInfo> m_inGameSkinList;
};
