// Decides which of the opponent's junk cards pay a debt: the exact value if possible, the latest captures first.
#pragma once

#include "engine/Card.h"

namespace Gostop::CardLogicTakePee {

struct TakenPee {
    CardRefs resultCardList; // in the order taken
    int remainPeeValue = 0;  // above 0 when the opponent ran out, below 0 when a card overpaid
};

TakenPee TakePee(int takePeeValue, USER_PHASE takeUserPhase);

} // namespace Gostop::CardLogicTakePee
