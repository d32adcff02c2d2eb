/*
 * Reads the arranged deals in two steps: Load gets the list file names from the data asset, and
 * ReadLists turns each file into records. Either step gives a whole result or nothing, so callers
 * never see part of the lists.
 */
#include "Game/Bot/BalanceTan.h"

#include "framework/util/JsonAsset.h"

using namespace Gostop;

namespace {

// Serves both directions, so a field added here is read and written under the same key.
constexpr std::pair<std::string_view, std::string BalanceTanData::*> kFields[] = {
    {"SUB", &BalanceTanData::SUB},
    {"SUN", &BalanceTanData::SUN},
    {"MISUN", &BalanceTanData::MISUN},
    {"MAIN", &BalanceTanData::MAIN},
    {"IS_PLAYER_SUN", &BalanceTanData::IS_PLAYER_SUN},
    {"NAME", &BalanceTanData::NAME},
};

std::optional<JsonList> LoadList(std::string_view asset, std::string_view key) {
    const auto json = LoadJsonAsset(asset);
    return json ? json->GetList(key) : std::nullopt;
}

} // namespace

void BalanceTanData::ParseJson(const JsonDictionary& json) {
    for (const auto& [key, field] : kFields)
        this->*field = json.GetString(key);
}

JsonDictionary BalanceTanData::ToJson() const {
    JsonDictionary json;
    for (const auto& [key, field] : kFields)
        json[key] = this->*field;
    return json;
}

std::optional<TanScriptableData> TanScriptableData::Load(std::string_view name) {
    const auto files = LoadList(name, "textAssetList");
    // The lists are later indexed by BALANCE_TAN_TYPE, so there must be a name for each member;
    // extra names are accepted.
    if (!files || files->size() < kEnumMembers<BALANCE_TAN_TYPE>.size())
        return std::nullopt;
    TanScriptableData asset;
    // An entry that is not a string still takes its place, which keeps the later indexes right.
    for (const auto& file : *files)
        asset.textAssetList.emplace_back(file.is_string() ? file.get_string().c_str() : "");
    return asset;
}

std::optional<std::vector<BalanceTan>> TanScriptableData::ReadLists() const {
    std::vector<BalanceTan> lists;
    for (const std::string& file : textAssetList) {
        const auto records = LoadList(file, "TAN");
        // One bad record rejects all lists.
        if (!records || !std::ranges::all_of(*records, &boost::json::value::is_object))
            return std::nullopt;
        lists.push_back({ParseJsonList<BalanceTanData>(*records)});
    }
    return lists;
}
