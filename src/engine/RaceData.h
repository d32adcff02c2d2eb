// Everything about the running game that is not a card's position. The table keeps a copy, refreshed by ParseJson.
#pragma once

#include "engine/Mission.h"
#include "engine/UserRaceData.h"

namespace Gostop {

// One value for each player. Any side but MY is taken as OTHER.
template <class T>
struct PerUser {
    T My{};
    T Other{};

    T& operator[](USER_PHASE user) { return user == USER_PHASE::MY ? My : Other; }
    const T& operator[](USER_PHASE user) const { return user == USER_PHASE::MY ? My : Other; }
};

struct RaceData {
    // Three cards of a month left on the floor, with any bonus cards caught between them.
    struct BbuckInfo {
        USER_PHASE BbuckUserPhase = USER_PHASE::NONE;
        std::vector<Card> BbuckCardList;

        CARD_MONTH Month() const { return BbuckCardList.empty() ? CARD_MONTH::NONE : BbuckCardList.front().Month(); }
        JsonDictionary ToJson() const;
        void ParseJson(const JsonDictionary& json);
        std::string ToString() const { return ToJson().ToString(); }
    };

    // A shake that was accepted or declined, or a bomb.
    struct ShakeInfo {
        bool IsShake = false;
        USER_PHASE UserPhase = USER_PHASE::NONE;
        CARD_MONTH CardMonth = CARD_MONTH::NONE;

        JsonDictionary ToJson() const;
        void ParseJson(const JsonDictionary& json);
    };

    PerUser<Gostop::UserRaceData> UserRaceData;
    int TurnCount = 1; // rises each time the turn returns to the leader
    GUKJIN_TYPE GukjinMoved = GUKJIN_TYPE::NONE;
    USER_PHASE UserGukjinOwned = USER_PHASE::NONE;
    std::vector<BbuckInfo> BbuckInfoList; // those still on the floor, oldest first
    std::vector<ShakeInfo> ShakeInfoList;
    FOURCARD_TYPE FourCardType = FOURCARD_TYPE::NONE;
    Gostop::Mission Mission;

    void Reset() { *this = {}; }
    // The record holds copies of cards. The engine brings them up to date before it sends the record.
    void RefreshCards();

    JsonDictionary ToJson() const { return JsonWriter::Build(*this); }
    void WriteJson(JsonWriter& json) const;
    // Throws JsonError when a nested record, a list or an enumeration name is missing or wrong.
    void ParseJson(const JsonDictionary& json);
    std::string ToString() const { return ToJson().ToString(); }
};

} // namespace Gostop
