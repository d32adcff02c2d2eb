// One slot of the floor, where the cards of a month gather.
#pragma once

#include "Game/InGame/decks/AlignedDeckBase.h"

// The timing records that all the floor's slots share.
struct FloorTimings {
    CardAnimationConst addDeckByMeAnimationConst;
    CardAnimationConst addDeckByOtherAnimationConst;
    CardAnimationConst addBySuffleAnimationConst;
    CardAnimationConst addByReverseAnimationConst;
    CardAnimationConst moveCardAnimationConst;
};

class AlignedSubDeck : public AlignedDeckBase {
    Q_OBJECT

public:
    void JoinFloor(const FloorTimings& timings, float deckWidth, float itemSpace);

    Host::Task<> AddCardAsync(Card* card) override;

    // That of its first card; nothing while it is empty.
    std::optional<Gostop::CARD_MONTH> Month() const;

    // Cards reach the floor from the draw pile and from the hands. Any other is logged.
    static bool CheckOrigin(const Card& card);

private:
    const CardAnimationConst& MoveTiming() const override { return m_timings->moveCardAnimationConst; }
    const CardAnimationConst& PlayTiming(Gostop::DECK_INDEX from) const;
    Host::Task<> HitMainDeckEffect(Card* card, Gostop::DECK_INDEX from);

    const FloorTimings* m_timings = nullptr;
};
