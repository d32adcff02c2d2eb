// The game's mission: two or three cards, all of which one player must capture to win the reward.
#pragma once

#include "engine/Card.h"
#include "engine/MissionData.h"

namespace Gostop {

class Mission {
public:
    MISSION_TYPE MissionType = MISSION_TYPE::NONE;
    MISSION_SUCCESS_TYPE MissionSuccessType = MISSION_SUCCESS_TYPE::NONE;
    int MissionSuccessValue = 1; // the multiplier or the points
    USER_PHASE MissionSuccessUser = USER_PHASE::NONE;
    bool IsMissionFail = false; // both players have captured one of the cards

    void Reset() { *this = {}; }
    bool IsDecided() const { return IsMissionFail || MissionSuccessUser != USER_PHASE::NONE; }

    const std::vector<Card>& GetMissionCardList() const { return IsThree() ? m_threeMission : m_twoMission; }
    std::vector<Card>& GetMissionCardList() { return IsThree() ? m_threeMission : m_twoMission; }

    // Draws the mission when the game has not drawn yet, and otherwise looks at the capture piles.
    // True while the mission is worth announcing: up to and including the call that decides it.
    bool UpdateMission(std::int64_t level, bool isMissionActivated);

    JsonDictionary ToJson() const { return JsonWriter::Build(*this); }
    void WriteJson(JsonWriter& json) const;
    // Throws JsonError when a name or the card list is missing or wrong.
    void ParseJson(const JsonDictionary& json);
    std::string ToString() const { return ToJson().ToString(); }

private:
    bool IsThree() const { return MissionType == MISSION_TYPE::THREE; }
    bool HasCards() const { return IsThree() || MissionType == MISSION_TYPE::TWO; }

    void SelectMission(std::int64_t level, bool isMissionActivated);
    // Each of these draws gives false when it leaves the game without a mission.
    bool SelectKind(const MissionData::MissionSelect& odds);
    bool SelectReward(const MissionData::MissionSelect& odds);
    bool SelectCards();
    void UpdateCards();

    std::vector<Card> m_twoMission;
    std::vector<Card> m_threeMission;
};

} // namespace Gostop
