/*
 * Reads the constants from one section per formula; both sections have a "gradient", and the
 * second one's goes into cardSelectionStrategyFormula.
 */
#include "Game/Data/opponent/BotBalanceData.h"

#include "Game/Data/config/ConfigSection.h"

void BotBalanceData::ParseJson(const Gostop::JsonDictionary& json) {
    const ConfigSection balance(json);
    const ConfigSection skill = balance["actionSuccessFormula"];
    skill.Read("amplitude", amplitude);
    skill.Read("cycle", cycle);
    skill.Read("gradient", gradient);
    balance["cardSelectionStrategyFormula"].Read("gradient", cardSelectionStrategyFormula);
}
