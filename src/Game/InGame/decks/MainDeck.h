// The draw pile.
#pragma once

#include "Game/InGame/decks/DeckBase.h"

class MainDeck : public DeckBase {
    Q_OBJECT
    // How far each card lies from the one below it.
    SETTING(float, cardSpaceX, 0.25F)
    SETTING(float, cardSpaceY, 0.45F)
    // Where a drawn card is turned over.
    SETTING(QVector3D, reveseCardPosition, {})
    BINDING(QQuickItem*, alignShadow)
    BINDING(QQuickItem*, freeShadow)

public:
    void Clear() override;
    Host::Task<> AddCardAsync(Card* card) override;
    std::vector<DeckTiming> Timings() override;

    // Turns the card over above the pile, where it waits for the floor to take it.
    Host::Task<> ReverseCard(Card* card);

private:
    void OnStart() override;
    void ClearShadow();
    Host::Vector3 GetMoveToCardPosition() const;

    CardAnimationConst m_addToMainDeck;
    CardAnimationConst m_reverseCard;
};
