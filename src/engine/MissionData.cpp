/*
 * Turns the mission configuration into JSON and back. MissionData::ParseJson reads the lists,
 * whose elements parse themselves, and a JsonError from any depth comes back up to it and empties
 * the whole record. Mission.cpp then draws from the lists for kinds, rewards and cards.
 */
#include "engine/MissionData.h"

#include "engine/LogicLog.h"
#include "engine/rules/CardUtil.h"

#include <boost/algorithm/string/split.hpp>

namespace Gostop {

JsonDictionary MissionData::MissionTwo::ToJson() const {
    return {{"first_card_index", FirstCardIndex}, {"name", Name}, {"second_card_index", SecondCardIndex}};
}

void MissionData::MissionTwo::ParseJson(const JsonDictionary& json) {
    Name = json.GetString("name");
    // Mission::SelectCards later builds its cards from these numbers as they stand, with no range
    // check of its own.
    FirstCardIndex = CardUtil::ReadPlayingCardIndex(json, "first_card_index");
    SecondCardIndex = CardUtil::ReadPlayingCardIndex(json, "second_card_index");
}

JsonDictionary MissionData::MissionThree::ToJson() const {
    // The base part is written by the qualified call; without the qualifier the method would call
    // itself. Neither version is virtual, so a MissionThree handled as a MissionTwo would lose its
    // third card.
    JsonDictionary json = MissionTwo::ToJson();
    json["third_card_index"] = ThirdCardIndex;
    return json;
}

void MissionData::MissionThree::ParseJson(const JsonDictionary& json) {
    MissionTwo::ParseJson(json);
    ThirdCardIndex = CardUtil::ReadPlayingCardIndex(json, "third_card_index");
}

JsonDictionary MissionData::MissionSelectType::ToJson() const {
    return {{"select_percentage", SelectPercentage}, {"type", Type}};
}

// The type keeps the letter case of the configuration; Roll converts its own copy when it draws.
void MissionData::MissionSelectType::ParseJson(const JsonDictionary& json) {
    *this = {json.GetInt("select_percentage"), json.GetString("type")};
}

JsonDictionary MissionData::MissionSuccess::ToJson() const {
    return {{"select_percentage", SelectPercentage}, {"type", Type}, {"value", Value}};
}

// The values fill the struct in the order of its declaration. The percentage and the value are
// both int, so swapping those two fields in the header would still compile and mix them up.
void MissionData::MissionSuccess::ParseJson(const JsonDictionary& json) {
    *this = {json.GetInt("select_percentage"), json.GetString("type"), json.GetInt("value")};
}

JsonDictionary MissionData::MissionSelect::ToJson() const {
    return {{"max_level", MaxLevel},
            {"min_level", MinLevel},
            {"success", ToJsonList(ListSuccess)},
            {"list", ToJsonList(ListSelectType)}};
}

void MissionData::MissionSelect::ParseJson(const JsonDictionary& json) {
    // The window is taken as given. One with its minimum above its maximum matches no level, and
    // overlaps are settled by OddsFor.
    MaxLevel = json.GetInt("max_level");
    MinLevel = json.GetInt("min_level");
    ListSuccess = ParseJsonList<MissionSuccess>(json.RequireList("success"));
    ListSelectType = ParseJsonList<MissionSelectType>(json.RequireList("list"));
}

JsonDictionary MissionData::MissionActivate::ToJson() const {
    // The numbers travel as one text: 3 and 5 become "3,5", which ParseJson splits again.
    return {{"name", Name}, {"value", fmt::to_string(fmt::join(Value, ","))}, {"check", Check ? "Y" : "N"}};
}

void MissionData::MissionActivate::ParseJson(const JsonDictionary& json) {
    Name = json.GetString("name");
    std::vector<std::string> pieces;
    // Neighbouring commas are not merged, so "3,,5" gives an empty piece and is refused below. An
    // empty text also gives one empty piece, which is why Value cannot end up empty.
    boost::split(pieces, json.GetString("value"), [](char c) { return c == ','; });
    Value.clear();
    for (const std::string& piece : pieces) {
        // ParseNumber ignores blanks around the number, so "3, 5" is accepted.
        const auto number = ParseNumber<int>(piece);
        if (!number)
            throw JsonError(fmt::format("key = value / [{0}] is NOT an integer", piece));
        Value.push_back(*number);
    }
    Check = json.GetYN("check");
}

std::string MissionData::MissionActivate::ToString() const {
    // The flag appears here as true or false, not as the Y or N of the JSON form.
    std::string text = fmt::format("{0} {1} ", Name, Check);
    for (const int value : Value)
        text += fmt::format("{0} ", value);
    return text;
}

JsonDictionary MissionData::ToJson() const {
    return {{"two", ToJsonList(ListMissionTwo)},
            {"three", ToJsonList(ListMissionThree)},
            {"select", ToJsonList(ListMissionSelect)},
            {"activate", ToJsonList(ListMissionActivate)}};
}

void MissionData::ParseJson(const JsonDictionary& json) {
    try {
        *this = {ParseJsonList<MissionTwo>(json.RequireList("two")),
                 ParseJsonList<MissionThree>(json.RequireList("three")),
                 ParseJsonList<MissionSelect>(json.RequireList("select"))};
        // The assignment above has left ListMissionActivate empty, so a missing "activate" costs a
        // warning but keeps the missions and no rules from an earlier load.
        if (const auto activate = json.GetList("activate"))
            ListMissionActivate = ParseJsonList<MissionActivate>(*activate);
        else
            LogicLog::LogWarn("MissionData. activate is NULL");
        LogicLog::LogVerb("MissionData:\n{0}", *this);
    } catch (const JsonError& error) {
        // A bad entry under "activate" also ends here, and then the three lists that were already
        // read are dropped as well.
        LogicLog::LogWarn("MissionData. Broken configuration, no missions. {0}", error.what());
        *this = {};
    }
}

} // namespace Gostop
