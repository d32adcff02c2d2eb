/*
 * Lists the cards on the floor and hands each to a slot. Normally a card goes to the slot of its
 * month, a bonus card without a match to the last slot used, and anything else to an empty slot.
 * The first deal skips this choice and fills empty slots, after which the cards of a month can be
 * gathered. Since the last slot used is remembered between calls, the order in which cards are
 * placed matters.
 */
#include "Game/InGame/decks/SubDeck.h"

#include "framework/log/Debug.h"

REGISTER_COMPONENT(SubDeck);

void SubDeck::OnCreate() {
    for (AlignedSubDeck* slot : m_subDeckList)
        slot->JoinFloor(m_timings, m_deckWidth, m_itemSpace);
}

void SubDeck::OnStart() {
    DeckBase::OnStart();
    FollowCardIcons();
}

void SubDeck::Clear() {
    DeckBase::Clear();
    for (AlignedSubDeck* slot : m_subDeckList)
        slot->Clear();
    m_lastCardAddedDeck = nullptr;
}

void SubDeck::PopCard(Card* card) {
    DeckBase::PopCard(card);
    // The floor does not record which slot holds a card, so each slot is asked to give it up.
    for (AlignedSubDeck* slot : m_subDeckList)
        slot->PopCard(card);
}

Host::Task<> SubDeck::AddCardAsync(Card* card) {
    Debug::LogVerb("SubDeck : AddCardAsync {0}", card->CardInfo());
    AddCard(card);
    // A card that fails this check is listed on the floor but gets neither a slot nor a flight.
    if (!AlignedSubDeck::CheckOrigin(*card))
        return Host::Ready();
    // Both conditions are needed to deal into an empty slot regardless of month. That path does
    // not go through GetSubDeckByCardAdd, so it leaves m_lastCardAddedDeck as it was.
    const bool isFirstDeal = card->OldCardInfo().DeckIndex == Gostop::DECK_INDEX::MAIN &&
                             card->cardAnimationState == Card::CardAnimationState::FirstDeal;
    return (isFirstDeal ? GetEmptySubDeck() : GetSubDeckByCardAdd(card))->AddCardAsync(card);
}

std::vector<DeckTiming> SubDeck::Timings() {
    return {
        {"AddByMe", "addDeckByMeAnimationConst", "카드가 덱에 추가될 때 연출 - 나",
         &m_timings.addDeckByMeAnimationConst},
        {"AddByOther", "addDeckByOtherAnimationConst", "카드가 덱에 추가될 때 연출 - 상대",
         &m_timings.addDeckByOtherAnimationConst},
        {"AddBySuffle", "addBySuffleAnimationConst", "카드가 덱에 추가될 때 연출 - 메인덱>셔플",
         &m_timings.addBySuffleAnimationConst},
        {"AddByReverse", "addByReverseAnimationConst", "카드가 덱에 추가될 때 연출 - 메인덱>뒤집기",
         &m_timings.addByReverseAnimationConst},
        {"Move", "moveCardAnimationConst", "카드 재정렬시 이동하는 연출", &m_timings.moveCardAnimationConst},
    };
}

AlignedSubDeck* SubDeck::GetSubDeckByCardAdd(const Card* card) {
    AlignedSubDeck* slot = FindSubDeckEqualMonth(card->CardInfo().Month());
    // A bonus card has no month, and lands on the card before it.
    if (!slot && card->CardInfo().Bonus()) {
        slot = m_lastCardAddedDeck;
        if (!slot)
            Debug::LogError("Sub Deck Add Error : targetSubDeck = null, {0}", card->CardInfo().Bonus());
    }
    // The choice is stored even when the caller just wants a place to hover over, as
    // HandDeck::SelectCard does. Landing on the last used slot keeps it the last used, so bonus
    // cards in a row can pile up there.
    return m_lastCardAddedDeck = slot ? slot : GetEmptySubDeck();
}

QQuickItem* SubDeck::GetLastCardTransform() const {
    if (!m_lastCardAddedDeck) {
        Debug::LogError("DealCard Last AddedDeck Null");
        return nullptr;
    }
    if (m_lastCardAddedDeck->DeckCardList().empty())
        return m_lastCardAddedDeck;
    return m_lastCardAddedDeck->DeckCardList().back();
}

Host::Task<> SubDeck::AlignDeckByMonth() {
    for (qsizetype i = 0; i < m_subDeckList.size(); ++i) {
        AlignedSubDeck* home = m_subDeckList[i];
        for (AlignedSubDeck* later : m_subDeckList.mid(i + 1)) {
            // Slots with months 3, 5, 3, 3 end as 3, 5, none, none. An emptied slot has no month,
            // which ends the loop; without the first test two empty slots would count as equal and
            // back() would be called on an empty list.
            while (later->Month() && later->Month() == home->Month()) {
                Card* card = later->DeckCardList().back();
                // Taken from the slot and not from the floor, whose own list must keep the card
                // because it merely changes slots. Each flight is awaited before the next card is
                // taken.
                later->PopCard(card);
                co_await home->AddCardAsync(card);
            }
        }
    }
}

Host::Task<> SubDeck::RepositionCardsAsync() {
    // The slots are laid out one after another, each waiting for the one before.
    for (AlignedSubDeck* slot : m_subDeckList)
        co_await slot->RepositionCardsAsync();
}

void SubDeck::SetLayout(bool isMission) {
    // The order of the layouts matters: 0 is the one with a mission, 1 the one without.
    m_multiLayout->SelectLayout(isMission ? 0 : 1);
}

AlignedSubDeck* SubDeck::GetEmptySubDeck() const {
    AlignedSubDeck* empty = FindSubDeckEqualMonth(std::nullopt);
    // When no slot is free the last one takes the card too, so the slot list must not be empty.
    return empty ? empty : m_subDeckList.back();
}

AlignedSubDeck* SubDeck::FindSubDeckEqualMonth(std::optional<Gostop::CARD_MONTH> month) const {
    // Passing nullopt finds the first slot without a month, which is how an empty one is looked
    // up.
    const auto found = std::ranges::find(m_subDeckList, month, &AlignedSubDeck::Month);
    return found != m_subDeckList.end() ? *found : nullptr;
}
