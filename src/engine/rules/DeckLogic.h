// Makes the piles and moves cards between them, keeping each card's DeckIndex in step.
#pragma once

#include "engine/Deck.h"

namespace Gostop::DeckLogic {

void DeckCreate(std::vector<Deck>& decklist);
// To the end of the pile. False, with nothing changed, when the card is not where it says it is.
bool MoveToDeck(Card& card, DECK_INDEX toDeck);
// To the player's capture pile for the card's type.
void MoveToEatDeck(Card& card, USER_PHASE eatUser);
void MoveToFloorFaceUp(Card& card);

} // namespace Gostop::DeckLogic
