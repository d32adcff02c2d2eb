// Makes a game's cards, and hands out and takes back the dummies that stand in for the cards of a bomb.
#pragma once

#include "engine/Card.h"

namespace Gostop::CardLogicCreate {

// All 62, face down and in no pile.
CardRefs CardCreate();
// The first dummy of the store, face up, for the caller to move; null when the store is empty.
Card* CardCreateBomb();
void CardDeleteBomb(Card& bomb);

} // namespace Gostop::CardLogicCreate
