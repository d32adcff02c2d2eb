/*
 * Reads the skins from JSON and looks them up by key among the running edition's entries.
 * Initialize has to come first, since the lookups find nothing in an empty list and give null.
 */
#include "Game/InGame/skins/InGameSkinSetting.h"

#include "Game/Data/player/RecordUserInfo.h"
#include "framework/util/JsonAsset.h"

void InGameSkinInfo::ParseJson(const Gostop::JsonDictionary& json) {
    InGameSkin = ::InGameSkin(json.GetString("InGameSkin"));
    ProjectType = json.GetEnum<Vosk::ProjectType>("ProjectType");
    SkinName = json.GetString("SkinName");
    ThumbnailSpriteName = json.GetString("ThumbnailSpriteName");
    CardSpriteName = json.GetString("CardSpriteName");
}

void InGameSkinSetting::Initialize() {
    Debug::LogVerb("[InGameSkinSetting] Initialize !!");
    if (const auto json = LoadJsonAsset("SpriteAtlas/InGameSkinSetting"))
        m_inGameSkinList = Gostop::ParseJsonList<InGameSkinInfo>(json->RequireList("InGameSkinList"));
}

int InGameSkinSetting::GetSkinDefaultIndex() const {
    // For a list of editions A, A, B with B running this gives 2. An edition without entries gets
    // 0, which is another edition's skin, or no valid index at all if the list is empty.
    const auto first =
        std::ranges::find(m_inGameSkinList, ZPH_Environment::Instance().ProjectType, &InGameSkinInfo::ProjectType);
    return first == m_inGameSkinList.end() ? 0 : int(first - m_inGameSkinList.begin());
}

// The result points into the list, so it must not be kept across another Initialize.
const InGameSkinInfo* InGameSkinSetting::GetInGameSkin(std::string_view name) const {
    for (const InGameSkinInfo& info : m_inGameSkinList)
        if (info.ProjectType == ZPH_Environment::Instance().ProjectType && info.GetInGameType() == name)
            return &info;
    return m_inGameSkinList.empty() ? nullptr : &m_inGameSkinList[GetSkinDefaultIndex()];
}

const InGameSkinInfo* InGameSkinSetting::GetLocalLoadSkinType() const {
    const std::string key = RecordUserInfo::SkinType();
    Debug::LogVerb("[ChangeSkin] Load index : {0}", key);
    return GetInGameSkin(key);
}
