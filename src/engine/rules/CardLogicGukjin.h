// The September animal (gukjin), which its holder may once turn into double junk.
#pragma once

#include "engine/Card.h"

namespace Gostop::CardLogicGukjin {

Card& Gukjin();
bool IsAmongAnimalsOf(USER_PHASE user);

// Whether the player on turn is asked now: the move would reach a go, or might escape the junk penalty.
bool CheckGukjinMove();
// Whether the loser's undecided gukjin moves unasked, because the winner holds the junk penalty.
bool IsAutoGukjinMove(USER_PHASE winner);
// Makes the card, which lies among a player's animals, that player's junk.
void GukjinMove();
// Takes back a move that was only a trial.
void UndoGukjinMove();

} // namespace Gostop::CardLogicGukjin
