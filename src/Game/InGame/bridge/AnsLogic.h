// Turns each decision, the player's or the opponent's, into the answer that the rules engine waits for.
#pragma once

#include "engine/Protocol.h"

#include <string_view>

class AnsLogic {
public:
    // True plays on; false takes the win for four cards of a month.
    static void AnsFourCard(bool go, Gostop::USER_PHASE userPhase);
    static void AnsRaceGostop(bool go, Gostop::USER_PHASE userPhase);
    // True moves the September animal to the junk.
    static void AnsCardGukjinMove(bool gukjinMove, Gostop::USER_PHASE userPhase);
    // "next_game", "next_game_multi", "next_game_multi_continue" or "next_game_none".
    static void AnsGameResult(std::string_view nextGame);
};
