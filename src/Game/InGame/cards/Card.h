// One card on the table. It shows whichever of the engine's records it is given, and serves game after game.
#pragma once

#include "Game/InGame/cards/CardAnimation.h"
#include "engine/Card.h"
#include "host/ui/Animator.h"

class Card : public Host::Component {
    Q_OBJECT
    BINDING(CardAnimation*, cardAnimation)
    // The picture of the card's face, shown whenever the card is not turned over.
    SHOWN(QString, faceSprite)
    BINDING(CardHints*, hints)
    BINDING(Host::Animator*, cardHitEffectAnimator)

public:
    enum class CardAnimationState { Normal, FirstDeal, SecondDeal };

    // Which deal put the card where it is.
    CardAnimationState cardAnimationState = CardAnimationState::Normal;

    CardAnimation& Animation() const { return *m_cardAnimation; }

    const Gostop::Card& CardInfo() const { return m_cardInfo; }
    // The record before the last change, which tells where the card comes from.
    const Gostop::Card& OldCardInfo() const { return m_oldCardInfo; }
    void SetCardInfo(const Gostop::Card& cardInfo);

    // The pose that the record calls for: face up or face down.
    Host::Vector3 OpenRotation() const;
    // Flies to a point of the target and lands in that pose.
    Host::Task<> FlyTo(QQuickItem* target, Host::Vector3 localPosition, const CardAnimationConst& timing);
    // Takes on a record's size and tint where it is.
    Host::Task<> ChangeInPlace(const CardAnimationConst& timing);

    void ResetCard();
    void UpdateCardIcon(Gostop::CARD_ICON cardIcon);
    void Hit(bool bigHit);

private:
    Gostop::Card m_oldCardInfo;
    Gostop::Card m_cardInfo;
};

// The first of the cards that shows this one; null when none does.
Card* FindCardIn(const std::vector<Card*>& cards, Gostop::CARD_INDEX index);
