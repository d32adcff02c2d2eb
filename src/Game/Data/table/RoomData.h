// The table's copy of the room: whose turn it is, the stake and both players' race records. It is filled only from
// engine messages, and each parse ends by notifying the listeners.
#pragma once

#include "engine/Json.h"
#include "engine/RaceData.h"
#include "framework/util/ValueChanged.h"

#include <cstdint>
#include <string>

class RoomData : public ValueChanged<RoomData> {
public:
    // Whose turn it is. Notifies when that changes.
    Gostop::USER_PHASE UserPhase() const { return m_userPhase; }
    void SetUserPhase(Gostop::USER_PHASE userPhase);

    Gostop::USER_PHASE FirstUserPhase = Gostop::USER_PHASE::NONE;
    // Drawn games carried into this one.
    int DrawGameCount = 0;
    // How often the next-game multiplier has been raised, and how often it has been kept at the top.
    int NextGameCount = 0;
    int ContinueNextGameCount = 0;
    std::int64_t MoneyPerPoint = 0;
    // What the draws and the bought steps multiply this game's score by; 1 when neither counts.
    int SeriesMultiple() const { return 1 << (DrawGameCount + NextGameCount); }

    Gostop::RaceData RaceData;

    // RES_GAME_INIT and NTF_ROOM_INFO.
    void ParseJson(const Gostop::JsonDictionary& json);
    // The two scores of NTF_UPDATE_SCORE.
    void ParseScoreJson(const Gostop::JsonDictionary& myScore, const Gostop::JsonDictionary& otherScore);
    // NTF_RACE_GOSTOP. A stop changes nothing and notifies nobody.
    void ParseGostopJson(const Gostop::JsonDictionary& json);
    // NTF_RACE_GOBBUCKSHAKE.
    void ParseRaceGoBbuckShake(const Gostop::JsonDictionary& json);
    // NTF_RACE_BAK.
    void ParseRaceBak(const Gostop::JsonDictionary& json);

    Gostop::JsonDictionary ToJson() const;
    std::string ToString() const { return ToJson().ToString(); }

private:
    Gostop::USER_PHASE m_userPhase = Gostop::USER_PHASE::NONE;
};
