// The table's requests to the rules engine. What they cause is queued, and played only after the call has returned.
#pragma once

#include "engine/CardEnums.h"
#include "engine/Json.h"

class ReqLogic {
public:
    static void ReqGameInit(bool isMissionCheck);
    static void ReqGameStart();
    static void ReqCardSelect(Gostop::CARD_INDEX cardIndex, Gostop::USER_PHASE userPhase);
    // The floor cards chosen for the played and for the flipped card; NONE where there was no choice.
    static void ReqCardChoice(Gostop::CARD_INDEX cardIndexDeal, Gostop::CARD_INDEX cardIndexReverse,
                              Gostop::USER_PHASE userPhase);
    static void ReqCardShake(bool shake, Gostop::USER_PHASE userPhase);
    // Abandons the game at once: its messages are dropped, its sequences end and the table is cleared.
    static void ReqNewGame();
    // Arranges the coming deal.
    static void ReqCardTan(const Gostop::JsonList& tanList);
};
