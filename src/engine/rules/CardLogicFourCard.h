// Finds four cards of one month that the deal put together.
#pragma once

#include "engine/Card.h"

namespace Gostop::CardLogicFourCard {

struct FourCard {
    FOURCARD_TYPE Type = FOURCARD_TYPE::NONE;
    CardRefs Cards; // by index; the first such month of the floor and of each hand
};

FourCard CheckFourCard();

} // namespace Gostop::CardLogicFourCard
