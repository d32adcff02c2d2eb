/*
 * Keeps each list of levels as text and looks a level up by text search.
 */
#include "Game/Data/config/ReviewData.h"

void ReviewCondition::ParseFromJson(const Gostop::JsonDictionary& json) {
    levelUp = json.GetStringOrDefault("levelUp", levelUp);
}

bool ReviewCondition::GetExist(int level) const {
    // The added commas make only whole numbers match: ",5," is not found in ",20,50,", nor in the
    // ",," of an empty list.
    return fmt::format(",{0},", levelUp).find(fmt::format(",{0},", level)) != std::string::npos;
}

void ReviewData::ParseFromJson(const Gostop::JsonDictionary& root) {
    if (const auto basic = root.GetDictionary("basic"))
        Basic.ParseFromJson(*basic);
    if (const auto unwritten = root.GetDictionary("unwritten"))
        Unwritten.ParseFromJson(*unwritten);
}
