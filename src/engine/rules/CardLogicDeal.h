// The deal: eight cards to the floor and ten to each hand, from the top of the draw pile.
#pragma once

#include "engine/Card.h"

namespace Gostop::CardLogicDeal {

inline constexpr int kDealtCount = 28;

// Where the card at this position of the draw pile is dealt; MAIN for those that stay.
DECK_INDEX DeckOfPosition(int position, USER_PHASE leader);
// Returns the dealt cards in deal order.
CardRefs CardDealFirst(USER_PHASE leader);
// Bonus cards on the floor go to the leader and are replaced. Returns every card moved, each once.
CardRefs CardDealSecond(USER_PHASE leader);

} // namespace Gostop::CardLogicDeal
