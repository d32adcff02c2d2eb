/*
 * Copies the engine's room messages into the fields that the table shows, and writes them out
 * again as JSON. The general message sets the turn, the stake and the series counters, while the
 * narrower ones touch parts of one or both players' race records. Those records are picked by the
 * message's user phase, so an update for one side leaves the other as it was.
 */
#include "Game/Data/table/RoomData.h"

#include "framework/log/Debug.h"

#include <utility>

using namespace Gostop;

namespace {

USER_PHASE UserOf(const JsonDictionary& json) {
    return json.GetEnum<USER_PHASE>("user_phase");
}

} // namespace

void RoomData::SetUserPhase(USER_PHASE userPhase) {
    // The exchange stores the new value and hands back the old one, so setting the same turn twice
    // notifies once.
    if (std::exchange(m_userPhase, userPhase) != userPhase)
        NotifyChanged();
}

void RoomData::ParseJson(const JsonDictionary& json) {
    // A changed turn notifies here already, when the fields below still hold their old values; the
    // call at the end covers those.
    SetUserPhase(UserOf(json));
    FirstUserPhase = json.GetEnum<USER_PHASE>("first_user_phase");
    DrawGameCount = json.GetInt("draw_game_count");
    NextGameCount = json.GetInt("next_game_count");
    ContinueNextGameCount = json.GetInt("continue_game_count");
    MoneyPerPoint = json.GetLong("money_per_point");
    // The race data is optional, and without it the earlier records stay.
    if (const auto race = json.GetDictionary("race_data"))
        RaceData.ParseJson(*race);
    NotifyChanged();
}

void RoomData::ParseScoreJson(const JsonDictionary& myScore, const JsonDictionary& otherScore) {
    RaceData.UserRaceData[USER_PHASE::MY].Score.ParseJson(myScore);
    RaceData.UserRaceData[USER_PHASE::OTHER].Score.ParseJson(otherScore);
    NotifyChanged();
}

void RoomData::ParseGostopJson(const JsonDictionary& json) {
    const USER_PHASE user = UserOf(json);
    const bool isGo = json.GetBool("go");
    Debug::LogVerb("go {0} userPhase {1}", isGo, user);
    // Returning here also means that a stop needs no "go_count" in its message.
    if (!isGo)
        return;
    RaceData.UserRaceData[user].GoCount = json.GetInt("go_count");
    NotifyChanged();
}

void RoomData::ParseRaceGoBbuckShake(const JsonDictionary& json) {
    UserRaceData& race = RaceData.UserRaceData[UserOf(json)];
    race.GoCount = json.GetInt("go_count");
    race.BbuckCount = json.GetInt("bbuck_count");
    race.ShakeCount = json.GetInt("shake_count");
    NotifyChanged();
}

void RoomData::ParseRaceBak(const JsonDictionary& json) {
    UserRaceData& race = RaceData.UserRaceData[UserOf(json)];
    race.CapBak = json.GetBool("cap_bak");
    race.TenBak = json.GetBool("ten_bak");
    race.PeeBak = json.GetBool("pee_bak");
    NotifyChanged();
}

JsonDictionary RoomData::ToJson() const {
    // Uses the same keys that ParseJson reads, with the phases written by name.
    return {{"user_phase", EnumName(m_userPhase)},
            {"first_user_phase", EnumName(FirstUserPhase)},
            {"draw_game_count", DrawGameCount},
            {"next_game_count", NextGameCount},
            {"continue_game_count", ContinueNextGameCount},
            {"money_per_point", MoneyPerPoint},
            {"race_data", RaceData.ToJson()}};
}
