// The shuffle, repeated until the bonus cards lie well.
#pragma once

#include "engine/Card.h"

namespace Gostop::CardLogicShuffle {

// No bonus card may be the last of the pile, and the opening floor gets at most one, with a month card to replace it.
bool IsWellShuffled(const CardRefs& pile);
void CardShuffle();

} // namespace Gostop::CardLogicShuffle
