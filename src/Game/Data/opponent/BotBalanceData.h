// The constants of the two formulas that make the opponent stronger with its level.
#pragma once

#include "engine/Json.h"

struct BotBalanceData {
    // Of the skill percentage.
    float amplitude = 0.3f;
    float cycle = 5;
    float gradient = 66;
    // Of the number of strategies that the opponent knows.
    float cardSelectionStrategyFormula = 0.7f;

    // Whatever `json` omits keeps its value.
    void ParseJson(const Gostop::JsonDictionary& json);
};
