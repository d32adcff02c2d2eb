/*
 * Draws a mission for the game and then follows who captures its cards. UpdateMission is the way
 * in: while MissionType is NONE it draws the level's window, kind, reward and cards in that order,
 * and once there are cards it counts captures instead. The outcome lands in MissionSuccessUser or
 * IsMissionFail, and either one stops further updates. A draw that fails at some step ends as
 * NOT_SELECTED, which keeps later calls from drawing again.
 */
#include "engine/Mission.h"

#include "engine/GostopRandom.h"
#include "engine/HouseData.h"
#include "engine/LogicLog.h"
#include "engine/rules/CardUtil.h"

#include <boost/algorithm/string/case_conv.hpp>

namespace Gostop {

namespace {

// The last window that holds the level.
const MissionData::MissionSelect* OddsFor(std::int64_t level) {
    // Windows may overlap: with 1-10 followed by 5-20, level 7 gets the second. Null means that no
    // window covers the level.
    const MissionData::MissionSelect* found = nullptr;
    for (const auto& odds : HouseData::MissionData.ListMissionSelect)
        if (odds.MinLevel <= level && level <= odds.MaxLevel)
            found = &odds;
    return found;
}

// One entry by its percentage, with its type in upper case. What the percentages leave of 100 is "NONE".
template <class Entry>
Entry Roll(const std::vector<Entry>& entries) {
    // With entries of 30 and 50, a roll of 45 goes to 15 and then to -35, so the second is taken.
    // A roll of 85 ends at 5 and takes neither.
    std::int64_t roll = GostopRandom::Rand(0, 100);
    // The entry is copied, so the upper-casing below leaves the configuration as it was loaded.
    for (Entry entry : entries) {
        roll -= entry.SelectPercentage;
        if (roll < 0) {
            boost::to_upper(entry.Type);
            return entry;
        }
    }
    return {.Type = "NONE"};
}

template <class E>
std::optional<E> MemberNamed(std::string_view name) {
    // The comparison is exact, which is why Roll puts the name in upper case first. "NONE" is a
    // member of both enumerations drawn here, so an empty draw is found and not reported as
    // unknown.
    const auto member = std::ranges::find(kEnumMembers<E>, name, &EnumMember<E>::name);
    return member == kEnumMembers<E>.end() ? std::nullopt : std::optional(member->value);
}

template <class Entry>
const Entry& PickOne(const std::vector<Entry>& entries) {
    // An empty list makes at() throw, so SelectCards checks for that before it calls this.
    return entries.at(GostopRandom::Rand(0, static_cast<int>(entries.size())));
}

} // namespace

bool Mission::UpdateMission(std::int64_t level, bool isMissionActivated) {
    // Junk that changes hands later must not overturn a result that has been shown and paid.
    if (IsDecided())
        return false;
    // The call that draws does not look at the capture piles; counting starts with the next call.
    // NOT_SELECTED matches none of the branches and passes without a warning.
    if (HasCards())
        UpdateCards();
    else if (MissionType == MISSION_TYPE::NONE)
        SelectMission(level, isMissionActivated);
    else if (MissionType != MISSION_TYPE::NOT_SELECTED)
        LogicLog::LogWarn("UpdateMission. Unknown MissionType: {0}", MissionType);
    return MissionType != MISSION_TYPE::NOT_SELECTED;
}

void Mission::SelectMission(std::int64_t level, bool isMissionActivated) {
    LogicLog::LogVerb("SelectMission level: {0}", level);
    const auto* odds = isMissionActivated ? OddsFor(level) : nullptr;
    // The order matters: SelectCards picks its list by the MissionType that SelectKind has stored.
    // Reset then clears whatever a broken-off draw left behind, such as a reward without cards.
    if (!odds || !SelectKind(*odds) || !SelectReward(*odds) || !SelectCards()) {
        Reset();
        MissionType = MISSION_TYPE::NOT_SELECTED;
    }
    LogicLog::LogDebug("SelectMission. MissionType: {0}", MissionType);
}

bool Mission::SelectKind(const MissionData::MissionSelect& odds) {
    const std::string name = Roll(odds.ListSelectType).Type;
    const auto kind = MemberNamed<MISSION_TYPE>(name);
    if (!kind)
        LogicLog::LogWarn("SelectMission. Unknown MISSION_TYPE {0}", name);
    // An unknown name and a draw of "NONE" both end the selection here, but the warning above is
    // for the unknown name alone.
    MissionType = kind.value_or(MISSION_TYPE::NONE);
    return MissionType != MISSION_TYPE::NONE;
}

bool Mission::SelectReward(const MissionData::MissionSelect& odds) {
    const MissionData::MissionSuccess reward = Roll(odds.ListSuccess);
    const auto kind = MemberNamed<MISSION_SUCCESS_TYPE>(reward.Type);
    if (!kind) {
        LogicLog::LogWarn("SelectMission Unknown MISSION_SUCCESS_TYPE {0}", reward.Type);
        return false;
    }
    MissionSuccessType = *kind;
    // A reward of NONE still leaves a valid mission. The lower bound keeps a configured MULTI of 0
    // from wiping out the total score, since it becomes 1; a SCORE of -5 becomes 0.
    if (kind != MISSION_SUCCESS_TYPE::NONE)
        MissionSuccessValue = std::max(reward.Value, kind == MISSION_SUCCESS_TYPE::MULTI ? 1 : 0);
    return true;
}

bool Mission::SelectCards() {
    const MissionData& data = HouseData::MissionData;
    if (!HasCards()) {
        LogicLog::LogWarn("SelectMission. Unknown MissionType {0}", MissionType);
        return true;
    }
    if (IsThree() ? data.ListMissionThree.empty() : data.ListMissionTwo.empty()) {
        LogicLog::LogWarn("SelectMission. No cards are configured for {0}", MissionType);
        return false;
    }
    if (IsThree()) {
        // Only the list that belongs to MissionType is filled. GetMissionCardList chooses by the
        // same type, so the other list is not read.
        const auto& three = PickOne(data.ListMissionThree);
        m_threeMission = {Card(three.FirstCardIndex), Card(three.SecondCardIndex), Card(three.ThirdCardIndex)};
    } else {
        const auto& two = PickOne(data.ListMissionTwo);
        m_twoMission = {Card(two.FirstCardIndex), Card(two.SecondCardIndex)};
    }
    return true;
}

void Mission::UpdateCards() {
    std::vector<Card>& cards = GetMissionCardList();
    // The mission holds copies of cards, so they are refreshed before their DeckIndex is used to
    // find the captor.
    CardUtil::Refresh(cards);
    PerUser<std::ptrdiff_t> captured;
    for (const USER_PHASE user : kBothUsers) {
        // With three cards, 2 for MY and 0 for OTHER leaves the mission open, 2 and 1 fails it,
        // and 3 and 0 makes MY the winner. The test below needs a non-empty list, because a count
        // of 0 would equal a size of 0.
        captured[user] = std::ranges::count(cards, user, [](const Card& card) { return CaptorOf(card.DeckIndex); });
        if (captured[user] == std::ssize(cards))
            MissionSuccessUser = user;
    }
    IsMissionFail = captured.My > 0 && captured.Other > 0;
}

void Mission::WriteJson(JsonWriter& json) const {
    json("mission_type", EnumName(MissionType));
    json("mission_success_type", EnumName(MissionSuccessType));
    json("mission_success_value", MissionSuccessValue);
    json("mission_success_user", EnumName(MissionSuccessUser));
    json("mission_fail", IsMissionFail);
    // A mission without cards writes no "mission_card" key at all, and ParseJson asks for the key
    // under the same condition.
    if (HasCards())
        json.List("mission_card", GetMissionCardList());
    else if (MissionType != MISSION_TYPE::NOT_SELECTED && MissionType != MISSION_TYPE::NONE)
        LogicLog::LogWarn("Mission ToJson. Unknown MissionType {0}", MissionType);
}

void Mission::ParseJson(const JsonDictionary& json) {
    // The type has to be read first, because HasCards and GetMissionCardList below depend on it.
    MissionType = json.GetEnum<MISSION_TYPE>("mission_type");
    MissionSuccessType = json.GetEnum<MISSION_SUCCESS_TYPE>("mission_success_type");
    MissionSuccessValue = json.GetInt("mission_success_value");
    MissionSuccessUser = json.GetEnum<USER_PHASE>("mission_success_user");
    IsMissionFail = json.GetBool("mission_fail");
    if (HasCards())
        GetMissionCardList() = Card::ParseList(json.RequireList("mission_card"));
}

} // namespace Gostop
