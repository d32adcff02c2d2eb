/*
 * Turns mouse or finger input on a slot of the player's hand into raising, lowering and playing
 * its card. The slot that was pressed first keeps receiving the events and passes them on to
 * whichever slot lies under the finger. Sliding along the hand thus raises one card and lowers the
 * one before. Letting go over an enabled slot sends its card to the dealer.
 */
#include "Game/InGame/decks/CardEvent.h"

#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/decks/MyHandDeck.h"
#include "framework/log/Debug.h"
#include "host/PlatformLog.h"
#include "host/Text.h"

using Gostop::USER_PHASE;

REGISTER_COMPONENT(CardEvent);

CardEvent::CardEvent(QQuickItem* parent) : Component(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void CardEvent::SetCard(Card* card) {
    m_card = card;
    m_isPressed = false;
    setObjectName(card ? Host::ToQString(fmt::format("hand {}", card->CardInfo().Index)) : QString());
    // An empty slot cannot stay enabled, but a new card does not enable the slot by itself; that
    // takes SetEnable.
    if (!card)
        m_isControl = false;
}

void CardEvent::Clear() {
    SetCard(nullptr);
    m_underFinger = nullptr;
}

void CardEvent::Loosen() const {
    m_card->Animation().SetParentCardMovingArea();
    Host::SetPivot(m_card, m_cardScalePivot);
}

void CardEvent::SetEnable(bool enable) {
    m_isControl = enable && m_card;
    if (!enable)
        OnRestore();
}

void CardEvent::mousePressEvent(QMouseEvent*) {
    MoveFingerTo(this);
}

void CardEvent::mouseMoveEvent(QMouseEvent* event) {
    MoveFingerTo(m_myHandDeck->SlotAt(event->scenePosition()));
}

void CardEvent::mouseReleaseEvent(QMouseEvent* event) {
    // One last move makes the release act on the slot under the final position.
    mouseMoveEvent(event);
    // The slot is forgotten before the click, so an ungrab that follows finds nothing to lower.
    if (CardEvent* slot = std::exchange(m_underFinger, nullptr))
        Host::Guarded([slot] { slot->OnClick(); });
}

void CardEvent::mouseUngrabEvent() {
    // Losing the grab before a release lowers the raised card without playing it.
    MoveFingerTo(nullptr);
}

void CardEvent::MoveFingerTo(CardEvent* slot) {
    if (CardEvent* left = std::exchange(m_underFinger, slot); left && left != slot)
        left->OnRestore();
    if (slot)
        slot->OnPress();
}

void CardEvent::OnPress() {
    // OnPress runs again on each move within a slot; the flag lets the card rise once. A disabled
    // slot returns before the flag is set.
    if (!Enable() || std::exchange(m_isPressed, true))
        return;
    Loosen();
    m_card->ChangeInPlace(m_myHandDeck->pressCardAnimationConst);
}

Host::Task<> CardEvent::OnRestore() {
    if (!std::exchange(m_isPressed, false))
        co_return;
    // The slot may be given another card during the animation, so the one being lowered is held
    // locally.
    Card* card = m_card;
    card->Animation().SetParent(this);
    co_await card->ChangeInPlace(m_myHandDeck->restoreCardAnimationConst);
    Host::SetPivot(card, CardConst::CardInit::cardPivotCenter);
}

void CardEvent::OnClick() {
    if (!Enable())
        return;
    DealerLayer& dealer = *DealerLayer::Instance();
    dealer.SetTurn(USER_PHASE::NONE);
    if (!dealer.ReqCardSelect(m_card->CardInfo().Index, USER_PHASE::MY)) {
        Debug::LogError("카드 선택 실패");
        OnRestore();
        return dealer.SetTurn(USER_PHASE::MY);
    }
    // The card stays raised for the dealer to take. If it is not taken after all, the hand's next alignment lowers it.
    m_isPressed = false;
    // The pressed flag is already cleared, so disabling this slot finds nothing to restore and the
    // card stays up.
    m_myHandDeck->HandTouchEnable(false);
}
