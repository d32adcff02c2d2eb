// The number of the picture by which the developer panels show a card. The dummy cards share one.
#pragma once

#include "engine/Card.h"

inline int PictureNumber(const Gostop::Card& card) {
    return Gostop::ToNumber(card.Bomb() ? Gostop::CARD_INDEX::BOMB : card.Index);
}
