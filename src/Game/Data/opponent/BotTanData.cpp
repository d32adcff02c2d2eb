/*
 * Tells the block's members apart by key: "condition_level" fills the level condition, and any
 * other key, whatever its name, adds a losing-streak condition.
 */
#include "Game/Data/opponent/BotTanData.h"

void BotTanData::ParseJson(const Gostop::JsonDictionary& block) {
    // Without this, a second parse would add to the conditions of the first.
    conditionLosingList.clear();
    for (const auto& member : block) {
        const Gostop::JsonDictionary condition = block.RequireDictionary(member.key());
        if (member.key() == "condition_level") {
            minLevel = condition.GetInt("minLevel");
            maxLevel = condition.GetInt("maxLevel");
            tanRate = condition.GetFloat("tanRate");
            active = condition.GetBool("active");
        } else {
            conditionLosingList.push_back(
                {condition.GetInt("losingStreak"), condition.GetFloat("tanRate"), condition.GetBool("active")});
        }
    }
}
