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
