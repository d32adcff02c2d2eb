/*
 * Lays out one row of captured cards and keeps its badge, and the gukjin mark where there is one,
 * in step with them. A new card flies to the row's end, and a later reposition closes the row up.
 * Badge and mark take their places from the cards, so they are updated after the cards have moved.
 */
#include "Game/InGame/decks/AlignedEatDeck.h"

#include "framework/log/Debug.h"

#include <numeric>

REGISTER_COMPONENT(AlignedEatDeck);

namespace {

constexpr Host::Vector3 kGukjinFixOffset{-18, 25, 0};

} // namespace

void AlignedEatDeck::OnStart() {
    AlignedDeckBase::OnStart();
    FollowCardIcons();
}

void AlignedEatDeck::Clear() {
    AlignedDeckBase::Clear();
    UpdateCardCount();
}

Host::Task<> AlignedEatDeck::AddCardAsync(Card* card) {
    Debug::LogVerb("AlignedDeck AddCardAsync card={}", card->objectName().toStdString());
    // Worked out before AddCard, which would make the new card the last one. With a reach of 100,
    // a last card at 90 and a step of 30, the target is 100 and not 120.
    const Host::Vector3 position(std::min(AddNewCardPosition().x(), m_reach), 0, 0);
    AddCard(card);
    co_await card->FlyTo(this, position, m_addDeckAnimationConst);
    UpdateCardCount();
}

Host::Task<> AlignedEatDeck::RepositionCardsAsync() {
    co_await AlignedDeckBase::RepositionCardsAsync();
    UpdateCardCount();
    UpdateGukjinFix();
}

std::vector<DeckTiming> AlignedEatDeck::Timings() {
    return {
        {"Add", "addDeckAnimationConst", "카드가 덱에 추가될 때 연출", &m_addDeckAnimationConst},
        {"Move", "moveCardAnimationConst", "카드 재정렬시 이동하는 연출", &m_moveCardAnimationConst},
    };
}

int AlignedEatDeck::CardCount() const {
    // Sums junk values, not cards: one double and one triple give 5.
    return std::transform_reduce(m_cards.begin(), m_cards.end(), 0, std::plus(),
                                 [](const Card* card) { return card->CardInfo().PeeValue(); });
}

void AlignedEatDeck::UpdateCardCount() {
    Host::SetLocalPosition(m_cardCount, LastCardPosition());
    m_cardCount->setVisible(CardCount() > 0);
    m_cardCountText.SetText(std::to_string(CardCount()));
}

void AlignedEatDeck::UpdateGukjinFix() {
    if (!m_gukjinFix)
        return;
    const Card* gukjin = FindCardIn(m_cards, Gostop::CARD_INDEX::M9_TEN_GUKJIN);
    // Only the card's x is followed. A gukjin at x = 60 puts the mark at (42, 25); without one it
    // rests at (-18, 25).
    Host::SetLocalPosition(m_gukjinFix,
                           kGukjinFixOffset + Host::Vector3(gukjin ? Host::LocalPosition(gukjin).x() : 0, 0, 0));
}
