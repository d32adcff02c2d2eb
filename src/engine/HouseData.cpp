/*
 * Puts every static field of the table back to its initial value, so that a following game
 * inherits nothing from an earlier one.
 */
#include "engine/HouseData.h"

namespace Gostop {

void HouseData::Reset() {
    MyLevel = -1;
    MyMoney = OtherMoney = MoneyPerPoint = 0;
    DeckList.clear();
    CardArray = {};
    RaceData = {};
    MissionData = {};
    UserPhase = FirstUserPhase = USER_PHASE::NONE;
    GameResultType = GAME_RESULT_TYPE::NONE;
    IsTan = false;
    m_drawGameCount = m_nextGameCount = m_continueNextGameCount = 0;
}

} // namespace Gostop
