// The arranged deal: a draw pile laid out in an order that the table has chosen.
#pragma once

#include "engine/Json.h"

namespace Gostop::CardLogicTan {

// The cards of "card_list" come first, and the rest follow shuffled. False when there is no list.
// Throws JsonError, before the pile is touched, unless the list names distinct playing cards.
bool SetCardTan(const JsonDictionary& json);

} // namespace Gostop::CardLogicTan
