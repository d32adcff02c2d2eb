// A row of overlapping cards that runs to the right from the item's centre, and closes up when it grows too long.
#pragma once

#include "Game/InGame/decks/DeckBase.h"

class AlignedDeckBase : public DeckBase {
    Q_OBJECT

public:
    // A full step after the last card, even in a full row: the next RepositionCardsAsync closes it up.
    Host::Vector3 AddNewCardPosition() const;
    Host::Vector3 LastCardPosition() const;

    // Moves the cards into their places, one after another.
    virtual Host::Task<> RepositionCardsAsync();

protected:
    // How far from the first card the last one may lie, and the step from one to the next while there is room.
    SETTING(float, deckWidth, 100)
    SETTING(float, itemSpace, 30)

    virtual const CardAnimationConst& MoveTiming() const = 0;

private:
    Host::Task<> MoveCard(Card* card, Host::Vector3 position);
};
