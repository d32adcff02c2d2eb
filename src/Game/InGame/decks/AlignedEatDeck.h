// One side's captured cards of one type, with a badge that counts them.
#pragma once

#include "Game/InGame/decks/AlignedDeckBase.h"

class AlignedEatDeck : public AlignedDeckBase {
    Q_OBJECT
    BINDING(QQuickItem*, cardCount)
    LABEL(cardCountText)
    // Only the animals have this mark.
    SETTING(QQuickItem*, gukjinFix, nullptr)
    // A card that joins a full row lands beyond the row's end, but no farther out than this: there the screen ends.
    SETTING(float, reach, 100)

public:
    void Clear() override;
    Host::Task<> AddCardAsync(Card* card) override;
    Host::Task<> RepositionCardsAsync() override;
    std::vector<DeckTiming> Timings() override;

    // Double and triple junk count as two and three.
    int CardCount() const;
    // Lays the mark on the September animal.
    void UpdateGukjinFix();

private:
    void OnStart() override;
    const CardAnimationConst& MoveTiming() const override { return m_moveCardAnimationConst; }
    void UpdateCardCount();

    CardAnimationConst m_addDeckAnimationConst;
    CardAnimationConst m_moveCardAnimationConst;
};
