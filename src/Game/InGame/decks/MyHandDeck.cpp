/*
 * Adds touch to the row of slots by linking each slot to the card it can play. Dealt and realigned
 * cards are linked after landing, and a card is unlinked before it moves along or when it leaves
 * the hand. Whether the slots react depends on two flags kept apart, the last wish for touch and
 * the hold.
 */
#include "Game/InGame/decks/MyHandDeck.h"

#include "Game/Data/GameData.h"
#include "framework/log/Debug.h"

using Host::Task;

REGISTER_COMPONENT(MyHandDeck);

namespace {

// The cast is unchecked, so each item of this hand's slot list has to be a CardEvent.
CardEvent* AsSlot(QQuickItem* item) {
    return static_cast<CardEvent*>(item);
}

} // namespace

void MyHandDeck::OnCreate() {
    for (QQuickItem* slot : GetHandCardList())
        m_slots.emplace_back(AsSlot(slot))->JoinHand(*this);
}

void MyHandDeck::OnStart() {
    HandDeck::OnStart();
    auto& setting = GameData::SettingData().HandDeckAlign;
    // The present value is applied here directly; the subscription passes on later ones.
    SetDeckLayoutAlign(setting.Value());
    setting.OnValueChanged(this, &MyHandDeck::SetDeckLayoutAlign);
}

void MyHandDeck::Clear() {
    HandDeck::Clear();
    for (CardEvent* slot : m_slots)
        slot->Clear();
}

void MyHandDeck::PopCard(Card* card) {
    HandDeck::PopCard(card);
    // Otherwise the slot would go on offering a card that the hand no longer lists.
    Unlink(card);
}

// The card arrives face down, so that only its owner sees it turn over.
Task<> MyHandDeck::AddCardAsync(Card* card) {
    AddCard(card);
    // One choice serves both flights: once the card has reached the slot, a new search would pass
    // it over. The link comes last, so the slot has no card to play until the turn is finished.
    CardEvent* slot = AsSlot(GetHandCardByNewCardAdd());
    co_await card->Animation().ToAsync(slot, {}, CardConst::CardBackRotation, m_mainDeckToHandAnimationConst);
    co_await card->FlyTo(slot, {}, m_rotateCardInHandAnimationConst);
    slot->SetCard(card);
}

Task<> MyHandDeck::AddBombCardAsync(Card* card) {
    // Unlike a dealt card, a bomb card is linked before its flight starts.
    AsSlot(GetHandCardByNewCardAdd())->SetCard(card);
    return HandDeck::AddBombCardAsync(card);
}

Task<> MyHandDeck::AlignDeck() {
    // The base sends card i to slot i, so sorting first is what puts the hand in order.
    std::ranges::sort(m_cards, {}, [](const Card* card) { return card->CardInfo().Index; });
    return HandDeck::AlignDeck();
}

Task<> MyHandDeck::MoveCard(QQuickItem* slot, Card* card) {
    // Unlinking first keeps a card from being linked to two slots, where SlotOf would find just
    // the first of them.
    Unlink(card);
    co_await HandDeck::MoveCard(slot, card);
    AsSlot(slot)->SetCard(card);
    Debug::LogVerb("MyHandDeck MoveCardComplete {0} // {1}", GetHandCardList().indexOf(slot), card->CardInfo());
}

// The cards of a bomb, and one that was only just tapped, rise as a pressed card does.
Task<> MyHandDeck::SelectCard(Card* card, SubDeck&) {
    if (const CardEvent* slot = SlotOf(card))
        slot->Loosen();
    return card->ChangeInPlace(m_selectCardScaleAnimationConst);
}

std::vector<DeckTiming> MyHandDeck::Timings() {
    std::vector<DeckTiming> timings = HandDeck::Timings();
    // Goes in before the last record of the base, which gives Add, Move, AddBomb, Rotate, Restore,
    // Press, Select.
    timings.insert(timings.end() - 1,
                   {
                       {"Rotate", "rotateCardInHandAnimationConst", "내 손패에서 카드가 뒤집히는 애니메이션",
                        &m_rotateCardInHandAnimationConst},
                       {"Restore", "restoreCardAnimationConst",
                        "내 손패에서 터치중인 카드가 원래 사이즈로 돌아가는 애니메이션", &restoreCardAnimationConst},
                       {"Press", "pressCardAnimationConst", "내 손패에서 터치중인 카드가 커지는 애니메이션",
                        &pressCardAnimationConst},
                   });
    return timings;
}

void MyHandDeck::HandTouchEnable(bool enable) {
    // The wish is stored even during a hold. If a turn starts while the hand is held, the slots
    // stay off, and Hold(false) comes back here with the stored true and enables them.
    m_isTouchWanted = enable;
    for (CardEvent* slot : m_slots)
        slot->SetEnable(enable && !m_isHeld);
}

void MyHandDeck::Hold(bool isHeld) {
    m_isHeld = isHeld;
    HandTouchEnable(m_isTouchWanted);
}

CardEvent* MyHandDeck::SlotAt(QPointF scenePoint) const {
    const auto found = std::ranges::find_if(
        m_slots, [&](const CardEvent* slot) { return slot->contains(slot->mapFromScene(scenePoint)); });
    return found != m_slots.end() ? *found : nullptr;
}

CardEvent* MyHandDeck::SlotOf(const Card* card) const {
    // A null card would match the first slot that has none.
    const auto found = std::ranges::find(m_slots, card, &CardEvent::GetCard);
    return found != m_slots.end() ? *found : nullptr;
}

void MyHandDeck::Unlink(const Card* card) {
    if (CardEvent* slot = SlotOf(card))
        slot->SetCard(nullptr);
}
