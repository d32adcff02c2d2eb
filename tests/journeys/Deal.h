// A deal described by the cards that matter to a test. The rest fill up the piles in a fixed order.
#pragma once

#include "Game/Data/opponent/TanData.h"
#include "engine/CardEnums.h"

struct Deal {
    using Cards = std::vector<Gostop::CARD_INDEX>;

    Cards leader{}; // The player's hand, in the first game.
    Cards follower{};
    Cards floor{};
    Cards pile{}; // From the top.

    // Where it can, the filling keeps bonus cards and the months named here out of the hands and the floor, and
    // gives none of them a month twice.
    TanData ToTanData() const;
};

// Four cards of one month in the player's hand: the first game offers to stop at once, a win.
inline const Deal kFourCardWin{.leader = {Gostop::CARD_INDEX::M3_CAP, Gostop::CARD_INDEX::M3_TEE_HONG,
                                          Gostop::CARD_INDEX::M3_PEE1, Gostop::CARD_INDEX::M3_PEE2}};
// The opponent makes three bbucks once the player has played the three cards of the hand: a loss.
inline const Deal kThreeBbuckLoss = [] {
    using enum Gostop::CARD_INDEX;
    return Deal{.leader = {M5_PEE1, M6_PEE1, M7_PEE1},
                .follower = {M1_PEE1, M2_PEE1, M3_PEE1},
                .floor = {M1_PEE2, M2_PEE2, M3_PEE2},
                .pile = {M8_PEE1, M1_CAP, M9_PEE1, M2_TEE_HONG, M10_PEE1, M3_CAP}};
}();
