/*
 * Stacks the draw pile with a small offset per card and turns cards over on their way out. One of
 * two shadows appears once the first card has landed, and both are hidden when the last card is
 * drawn or the pile is cleared.
 */
#include "Game/InGame/decks/MainDeck.h"

#include "Game/InGame/effects/InGameSound.h"

REGISTER_COMPONENT(MainDeck);

void MainDeck::OnStart() {
    DeckBase::OnStart();
    FollowCardIcons();
}

void MainDeck::Clear() {
    DeckBase::Clear();
    ClearShadow();
}

Host::Task<> MainDeck::AddCardAsync(Card* card) {
    // Position and isFirst must be taken before AddCard raises the count. With the default
    // spacing, the fifth card finds four below it and goes to x 1.0, y 1.8.
    const Host::Vector3 position = GetMoveToCardPosition();
    const bool isFirst = m_cards.empty();
    AddCard(card);
    co_await card->FlyTo(this, position, m_addToMainDeck);
    InGameSound::Instance()->Play("Suffle_To_Main");
    if (isFirst)
        (card->Animation().LandsStraight() ? m_alignShadow : m_freeShadow)->setVisible(true);
}

Host::Task<> MainDeck::ReverseCard(Card* card) {
    co_await card->FlyTo(this, m_reveseCardPosition, m_reverseCard);
    PopCard(card);
    if (m_cards.empty())
        ClearShadow();
}

std::vector<DeckTiming> MainDeck::Timings() {
    return {
        {"Add", "addToMainDeck", "메인덱에 쌓이는 카드 연출", &m_addToMainDeck},
        {"Reverse", "reverseCard", "메인덱에 뒤집는 카드 연출", &m_reverseCard},
    };
}

void MainDeck::ClearShadow() {
    m_alignShadow->setVisible(false);
    m_freeShadow->setVisible(false);
}

Host::Vector3 MainDeck::GetMoveToCardPosition() const {
    return Host::Vector3(m_cardSpaceX, m_cardSpaceY, 0) * static_cast<float>(m_cards.size());
}
