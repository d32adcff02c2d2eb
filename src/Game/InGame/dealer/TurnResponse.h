// What the engine says came of a played card. Each record names the pile that its card goes to.
#pragma once

#include "engine/Card.h"

struct TurnResponse {
    using Records = std::vector<Gostop::Card>;

    Gostop::USER_PHASE User = Gostop::USER_PHASE::NONE;
    Gostop::CARD_SELECT_RESULT DealResult = Gostop::CARD_SELECT_RESULT::NONE;
    Gostop::CARD_SELECT_RESULT ReverseResult = Gostop::CARD_SELECT_RESULT::NONE;
    Records Played;
    Records Dummies;
    Records Flipped;
    // The two floor cards to choose from, or none.
    Records ChoiceForPlayed;
    Records ChoiceForFlipped;
    Records Captured;
    Records TakenJunk;
    bool IsSweep = false;
    Records TakenForSweep;

    // Both throw Gostop::JsonError when the body cannot be read.
    static TurnResponse OfSelection(const Gostop::JsonDictionary& json);
    // The rest of a turn that waited for a choice: it has no results and no played cards.
    static TurnResponse OfChoice(const Gostop::JsonDictionary& json);
};
