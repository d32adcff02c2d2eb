// The levels at which the game asks the player for a store review.
#pragma once

#include "engine/Json.h"

#include <string>

struct ReviewCondition {
    // Levels separated by commas, without blanks: "5,20,50".
    std::string levelUp;

    void ParseFromJson(const Gostop::JsonDictionary& json);
    bool GetExist(int level) const;
};

struct ReviewData {
    ReviewCondition Basic;     // the store's own review flow
    ReviewCondition Unwritten; // the game's review dialog

    void ParseFromJson(const Gostop::JsonDictionary& root);
};
