// One slot of the player's hand. Its card grows under the finger and is played when the finger lifts; a finger that
// slides along the hand is passed from slot to slot.
#pragma once

#include "Game/InGame/cards/Card.h"

class MyHandDeck;

class CardEvent : public Host::Component {
    Q_OBJECT
    // The point of the card that stays in place while it grows.
    SETTING(QVector2D, cardScalePivot, CardConst::CardInit::cardPivotCenter)
    SHOWN(bool, isControl)

public:
    explicit CardEvent(QQuickItem* parent = nullptr);

    void JoinHand(MyHandDeck& hand) { m_myHandDeck = &hand; }

    Card* GetCard() const { return m_card; }
    void SetCard(Card* card);
    void Clear();

    // Takes the card above the table, ready to grow upwards.
    void Loosen() const;

    // Only a slot with a card can be enabled.
    bool Enable() const { return m_isControl; }
    void SetEnable(bool enable);

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    void MoveFingerTo(CardEvent* slot);
    void OnPress();
    Host::Task<> OnRestore();
    void OnClick();

    MyHandDeck* m_myHandDeck = nullptr;
    Card* m_card = nullptr;
    bool m_isPressed = false;
    // Where the finger that went down on this slot is now.
    CardEvent* m_underFinger = nullptr;
};
