// The lists of arranged deals that ship with the game. tools/deals makes them.
#pragma once

#include "engine/Json.h"

#include <optional>
#include <string>
#include <vector>

enum class BALANCE_TAN_TYPE { NormalLevel, LowLevel };
BOOST_DESCRIBE_ENUM(BALANCE_TAN_TYPE, NormalLevel, LowLevel)

// One deal as it is stored. Each pile is a text of card names or indexes with commas between them.
struct BalanceTanData {
    std::string SUB;           // the floor
    std::string SUN;           // the leader's hand
    std::string MISUN;         // the other hand
    std::string MAIN;          // the draw pile, from the top
    std::string IS_PLAYER_SUN; // "1" when the player leads, "0" when the opponent does
    std::string NAME;

    void ParseJson(const Gostop::JsonDictionary& json);
    Gostop::JsonDictionary ToJson() const;
};

struct BalanceTan {
    std::vector<BalanceTanData> TAN;
};

// The data asset that names the lists' files, in the order of BALANCE_TAN_TYPE.
struct TanScriptableData {
    std::vector<std::string> textAssetList;

    // Both give nothing when a file is missing or broken.
    static std::optional<TanScriptableData> Load(std::string_view name);
    std::optional<std::vector<BalanceTan>> ReadLists() const;
};
