// Fills both players' score sheets and penalty flags, always afresh from the piles.
#pragma once

#include "engine/Protocol.h"

namespace Gostop::CardLogicScore {

void CalcScore();
// Only the penalty flags.
void CalcBak();

// Whether this player inflicts the penalty on the other.
bool CalcCapBak(USER_PHASE user);
bool CalcTenBak(USER_PHASE user);
bool CalcPeeBak(USER_PHASE user);
bool CalcGoBak(int myGoCount, int otherGoCount, GAME_RESULT_TYPE resultType, USER_PHASE user);

void CalcScoreByFourCard(FOURCARD_TYPE fourCardType);
void CalcScoreByThreeBbuck(USER_PHASE winner);
int CalcScoreMade(USER_PHASE user, MADE_TYPE made);

} // namespace Gostop::CardLogicScore
