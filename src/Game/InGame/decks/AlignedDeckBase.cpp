#include "Game/InGame/decks/AlignedDeckBase.h"

#include "framework/log/Debug.h"

using Host::Vector3;

Vector3 AlignedDeckBase::AddNewCardPosition() const {
    Debug::LogVerb("AddNewCardPosition space={0}", m_itemSpace);
    return m_cards.empty() ? Vector3() : LastCardPosition() + Vector3(m_itemSpace, 0, 0);
}

// The last card may still be in the air, under another parent.
Vector3 AlignedDeckBase::LastCardPosition() const {
    return m_cards.empty() ? Vector3() : Host::ToLocal(this, Host::WorldPosition(m_cards.back())) * Vector3(1, 0, 0);
}

Host::Task<> AlignedDeckBase::RepositionCardsAsync() {
    Debug::LogVerb("RepositionCards {}", Name());
    const float gaps = static_cast<float>(m_cards.size()) - 1;
    const Vector3 step(gaps > 0 ? std::min(m_itemSpace, m_deckWidth / gaps) : 0, 0, 0);
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        co_await MoveCard(m_cards[i], step * static_cast<float>(i));
}

// A turn would drag if it waited for cards that have nowhere to go.
Host::Task<> AlignedDeckBase::MoveCard(Card* card, Vector3 position) {
    CardAnimation& animation = card->Animation();
    return animation.RestsAt(this, position, MoveTiming()) ? Host::Ready()
                                                           : animation.LocalToAsync(position, MoveTiming());
}
