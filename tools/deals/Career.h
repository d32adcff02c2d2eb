// Measures how the shipped data feels: the player's model climbs from a new record through the levels, with the deals,
// missions, opponents and stakes that the table would give it. It buys no multiplier and voids no game.
#pragma once

#include "deals/Duel.h"

class Career {
public:
    struct LevelTally {
        int games = 0;
        int wins = 0;
        int arrangedDeals = 0;
        int revives = 0;
        std::int64_t points = 0;
    };

    explicit Career(int lastLevel) : m_levels(lastLevel) {}

    // Plays one more career on the live player record, and adds it to the tallies.
    void Play();
    // From level 1 up.
    const std::vector<LevelTally>& Levels() const { return m_levels; }

private:
    void PlayGame(LevelTally& tally);

    std::vector<LevelTally> m_levels;
    Duel m_duel;
    Gostop::USER_PHASE m_leader = Gostop::USER_PHASE::MY;
};
