// Who the opponent is at each level, how much money it brings and what a point is worth.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <string>
#include <vector>

class BotLevelData {
public:
    struct BotLevel {
        int Level = 1;
        std::int64_t Money = 11000;
        int Mpp = 50; // money per point
        std::string Name = "하수1";

        bool operator==(const BotLevel&) const = default;

        void ParseJson(const Gostop::JsonDictionary& json);
        Gostop::JsonDictionary ToJson() const;
        std::string ToString() const { return ToJson().ToString(); }
    };

    // Reads the edition's shipped table.
    void Init();
    // Throws unless the list holds each of the levels 1 to N once.
    void ParseJson(const Gostop::JsonList& list);

    // For the player's current level.
    BotLevel GetBotLevel() const;
    // Past the end of the table the stakes stay at their highest while the names come round again.
    BotLevel GetBotLevel(int level) const;

private:
    std::vector<BotLevel> m_levels;
};
