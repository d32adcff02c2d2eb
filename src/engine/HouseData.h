// The engine's whole game state. There is one table per process, and money, level, mission configuration and the
// series counters carry over from game to game.
#pragma once

#include "engine/Deck.h"
#include "engine/RaceData.h"

namespace Gostop {

class HouseData {
public:
    static constexpr int kMaxDrawGameCount = 3;
    static constexpr int kMaxNextGameCount = 3;
    static constexpr int kMaxContinueNextGameCount = 2;

    static inline std::int64_t MyLevel = -1;
    static inline std::int64_t MyMoney = 0;
    static inline std::int64_t OtherMoney = 0;
    static inline std::int64_t MoneyPerPoint = 0;
    static inline std::vector<Deck> DeckList;             // by DECK_INDEX
    static inline std::array<Card, kCardCount> CardArray; // by CARD_INDEX
    static inline Gostop::RaceData RaceData;
    static inline Gostop::MissionData MissionData;
    static inline USER_PHASE UserPhase = USER_PHASE::NONE;      // whose turn it is
    static inline USER_PHASE FirstUserPhase = USER_PHASE::NONE; // who led this game
    static inline GAME_RESULT_TYPE GameResultType = GAME_RESULT_TYPE::NONE;
    static inline bool IsTan = false; // an arranged deal was accepted for this game

    // Back to the state of a new process, for tests and tools. No House may be in use.
    static void Reset();

    static Deck& GetDeck(DECK_INDEX index) { return DeckList.at(ToNumber(index)); }
    static Deck& GetFloor() { return GetDeck(DECK_INDEX::SUB); }
    static Deck& GetHand(USER_PHASE user) { return GetDeck(HandDeckOf(user)); }
    static Deck& GetEatDeck(USER_PHASE user, CARD_TYPE type) { return GetDeck(EatDeckOf(user, type)); }
    static JsonList DeckJsonList() { return ToJsonList(DeckList); }

    static std::int64_t& MoneyOf(USER_PHASE user) { return user == USER_PHASE::MY ? MyMoney : OtherMoney; }
    static UserRaceData& RaceOf(USER_PHASE user) { return RaceData.UserRaceData[user]; }

    // Draws in a row, multiplier steps bought, and games for which the top multiplier was kept.
    static int DrawGameCount() { return m_drawGameCount; }
    static int NextGameCount() { return m_nextGameCount; }
    static int ContinueNextGameCount() { return m_continueNextGameCount; }
    static void SetDrawGameCount(int count) { m_drawGameCount = std::min(count, kMaxDrawGameCount); }
    static void SetNextGameCount(int count) { m_nextGameCount = std::min(count, kMaxNextGameCount); }
    static void SetContinueNextGameCount(int count) {
        m_continueNextGameCount = std::min(count, kMaxContinueNextGameCount);
    }

private:
    static inline int m_drawGameCount = 0;
    static inline int m_nextGameCount = 0;
    static inline int m_continueNextGameCount = 0;
};

} // namespace Gostop
