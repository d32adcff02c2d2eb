/*
 * Turns the engine's JSON reply into the record that the dealer plays back. OfChoice reads the
 * part that both kinds of reply share, and OfSelection builds on it with the results, the played
 * cards and the choices.
 */
#include "Game/InGame/dealer/TurnResponse.h"

#include "framework/log/Debug.h"

using namespace Gostop;

namespace {

TurnResponse::Records CardsOf(const JsonDictionary& json, std::string_view key) {
    return Card::ParseList(json.RequireList(key));
}

} // namespace

TurnResponse TurnResponse::OfSelection(const JsonDictionary& json) {
    TurnResponse turn = OfChoice(json);
    turn.DealResult = json.GetEnum<CARD_SELECT_RESULT>("deal_card_result");
    turn.ReverseResult = json.GetEnum<CARD_SELECT_RESULT>("reverse_card_result");
    turn.Played = CardsOf(json, "deal_card_list");
    turn.Dummies = CardsOf(json, "bomb_card_list");
    // Both keys are checked together, so a missing one ends the parse with this message. Lists
    // that are present but empty pass, and mean that there is nothing to choose.
    if (!json.HasKey("choice_deal_card_list") || !json.HasKey("choice_reverse_card_list"))
        throw JsonError("choiceDealCardList is NULL or choiceReverseCardList is NULL");
    turn.ChoiceForPlayed = CardsOf(json, "choice_deal_card_list");
    turn.ChoiceForFlipped = CardsOf(json, "choice_reverse_card_list");
    return turn;
}

TurnResponse TurnResponse::OfChoice(const JsonDictionary& json) {
    TurnResponse turn;
    turn.User = json.GetEnum<USER_PHASE>("user_phase");
    // An unexpected user is logged but does not stop the parse; the value stays in the record.
    if (turn.User != USER_PHASE::MY && turn.User != USER_PHASE::OTHER)
        Debug::LogError("user Type Error");
    turn.Flipped = CardsOf(json, "reverse_card_list");
    turn.Captured = CardsOf(json, "eat_card_list");
    turn.TakenJunk = CardsOf(json, "take_pee_card_list");
    turn.IsSweep = json.GetBool("eat_all");
    turn.TakenForSweep = CardsOf(json, "eat_all_take_pee_card_list");
    return turn;
}
