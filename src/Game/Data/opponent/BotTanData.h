// The conditions under which a game is dealt from the arranged deals instead of being shuffled.
#pragma once

#include "engine/Json.h"

#include <vector>

struct BotTanLosingCondition {
    int losingStreak = 0;
    float tanRate = 0; // percent
    bool active = false;
};

struct BotTanData {
    // The level condition.
    int minLevel = 0;
    int maxLevel = 0;
    float tanRate = 0;
    bool active = false;

    std::vector<BotTanLosingCondition> conditionLosingList;

    // Replaces the losing-streak conditions, and the level condition if the block has one.
    void ParseJson(const Gostop::JsonDictionary& block);
    const std::vector<BotTanLosingCondition>& GetLosingConditionList() const { return conditionLosingList; }
};
