/*
 * Loads the opponent table and answers lookups from it. Parsing sorts the rows and insists on
 * levels 1, 2, 3 and so on, so that a lookup can use level - 1 as the index instead of searching.
 */
#include "Game/Data/opponent/BotLevelData.h"

#include "Game/Data/GameData.h"
#include "Game/Data/config/ShippedData.h"

#include <algorithm>

using namespace Gostop;

void BotLevelData::BotLevel::ParseJson(const JsonDictionary& json) {
    Level = json.GetInt("level");
    Money = json.GetLong("money");
    Mpp = json.GetInt("mpp");
    Name = json.GetString("name");
}

JsonDictionary BotLevelData::BotLevel::ToJson() const {
    return {{"level", Level}, {"money", Money}, {"mpp", Mpp}, {"name", Name}};
}

void BotLevelData::Init() {
    ReadShippedData("BotLevel", [this](const JsonDictionary& root) { ParseJson(root.RequireList("botLevel")); });
}

void BotLevelData::ParseJson(const JsonList& list) {
    auto levels = ParseJsonList<BotLevel>(list);
    std::ranges::sort(levels, {}, &BotLevel::Level);
    for (int expected = 1; const BotLevel& level : levels)
        if (level.Level != expected++)
            throw JsonError(fmt::format("The opponent level {0} is repeated or follows a gap", level.Level));
    // Replaced only after the checks, so a refused list leaves the earlier table in use.
    m_levels = std::move(levels);
}

BotLevelData::BotLevel BotLevelData::GetBotLevel() const {
    return GetBotLevel(GameData::UserInfo().Level());
}

BotLevelData::BotLevel BotLevelData::GetBotLevel(int level) const {
    if (m_levels.empty())
        return {};
    // A level below 1 gets the first row.
    const std::size_t position = std::max(level, 1) - 1;
    if (position < m_levels.size())
        return m_levels[position];
    // With 10 rows, level 13 has position 12: it keeps the number 13, takes Money and Mpp from the
    // last row, and its name from index 12 % 10 = 2, the row of level 3.
    return {level, m_levels.back().Money, m_levels.back().Mpp, m_levels[position % m_levels.size()].Name};
}
