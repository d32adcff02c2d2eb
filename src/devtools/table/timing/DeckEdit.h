// The timing editor's blocks: one for a deck, and within it one for each of the deck's records.
#pragma once

#include "Game/InGame/decks/DeckBase.h"
#include "devtools/table/timing/CardAnimationEditTool.h"

namespace DeckEdit {

// `side` tells the two players' piles apart, and is empty for the others.
void CreateMenu(QQuickItem* block, std::string_view side, DeckBase& deck, const CardAnimationEditTool& editTool);

} // namespace DeckEdit

namespace CardAnimationConstEdit {

void CreateUI(QQuickItem* block, CardAnimationConst& record, const CardAnimationEditTool& editTool);

} // namespace CardAnimationConstEdit
