// The mission configuration: which cards can be drawn, how likely each kind and reward is at each level,
// and the rules by which the table decides that a mission is due.
#pragma once

#include "engine/Json.h"

namespace Gostop {

struct MissionData {
    struct MissionTwo {
        std::string Name;
        int FirstCardIndex = 0;
        int SecondCardIndex = 0;

        JsonDictionary ToJson() const;
        void ParseJson(const JsonDictionary& json);
    };

    struct MissionThree : MissionTwo {
        int ThirdCardIndex = 0;

        JsonDictionary ToJson() const;
        void ParseJson(const JsonDictionary& json);
    };

    struct MissionSelectType {
        int SelectPercentage = 0;
        std::string Type; // a MISSION_TYPE name in any letter case

        JsonDictionary ToJson() const;
        void ParseJson(const JsonDictionary& json);
    };

    struct MissionSuccess {
        int SelectPercentage = 0;
        std::string Type; // a MISSION_SUCCESS_TYPE name in any letter case
        int Value = 0;

        JsonDictionary ToJson() const;
        void ParseJson(const JsonDictionary& json);
    };

    // The odds for a window of levels; both ends are inclusive.
    struct MissionSelect {
        int MaxLevel = 0;
        int MinLevel = 0;
        std::vector<MissionSuccess> ListSuccess;
        std::vector<MissionSelectType> ListSelectType;

        JsonDictionary ToJson() const;
        void ParseJson(const JsonDictionary& json);
    };

    // The engine only carries these; the table evaluates them.
    struct MissionActivate {
        std::string Name;
        std::vector<int> Value; // never empty once parsed
        bool Check = true;

        JsonDictionary ToJson() const;
        void ParseJson(const JsonDictionary& json);
        std::string ToString() const;
    };

    std::vector<MissionTwo> ListMissionTwo;
    std::vector<MissionThree> ListMissionThree;
    std::vector<MissionSelect> ListMissionSelect;
    std::vector<MissionActivate> ListMissionActivate;

    JsonDictionary ToJson() const;
    // Never throws: a broken configuration gives a warning and an empty record, which means no missions.
    void ParseJson(const JsonDictionary& json);
    std::string ToString() const { return ToJson().ToString(); }
};

} // namespace Gostop
