// The shuffle, repeated until the bonus cards lie well.
#pragma once

namespace Gostop::CardLogicShuffle {

void CardShuffle();

} // namespace Gostop::CardLogicShuffle
