// One player's score sheet. The Calc methods fill it from the capture piles of the engine's running game;
// the table's copies are filled by ParseJson.
#pragma once

#include "engine/Json.h"
#include "engine/Protocol.h"

namespace Gostop {

struct UserRaceData;

struct Score {
    int TotalScore = 0; // the basic score times all nine multipliers
    int BasicScore = 0; // all the points
    int CapScore = 0;
    int GodoriScore = 0;
    int TenScore = 0;
    int HongDanScore = 0;
    int ChungDanScore = 0;
    int ChoDanScore = 0;
    int TeeScore = 0;
    int PeeScore = 0;
    int GoScore = 0;
    int GoMulti = 1;
    int ShakeMulti = 1;
    int CapBakMulti = 1;
    int TenBakMulti = 1;
    int PeeBakMulti = 1;
    int GoBakMulti = 1;
    int DrawGameMulti = 1;
    int NextGameMulti = 1;
    int MissionMulti = 1;
    int MissionScore = 0;

    void Reset() { *this = {}; }

    // Fills the points and makes their sum the total; the multipliers stay.
    int CalcBasicScore(USER_PHASE user, int goCount);
    // Like CalcBasicScore, but of the brights and sets only those in `made` are brought up to date, so that
    // combinations can be announced one by one. The total stays.
    int CalcMadeScore(USER_PHASE user, MADE_TYPE made, int goCount);
    // Sets the multipliers from the player's record and applies them; follows CalcBasicScore.
    int CalcTotalScore(USER_PHASE user, const UserRaceData& race, int drawGameCount, int nextGameCount);
    // The special wins are worth a flat seven points.
    void CalcTotalScoreByFourCard(FOURCARD_TYPE fourCardType);
    void CalcTotalScoreByThreeBbuck();

    JsonDictionary ToJson() const { return JsonWriter::Build(*this); }
    void WriteJson(JsonWriter& json) const;
    void ParseJson(const JsonDictionary& json);
    std::string ToString() const { return ToJson().ToString(); }

    bool operator==(const Score&) const = default;
};

} // namespace Gostop
