/*
 * Moves cards into and along a row of slots and raises the one to be played. A card is listed as
 * soon as its flight is requested, whereas a slot counts as taken once it has a child item.
 * Aligning then pairs the two by position, so the order of the list decides who goes where.
 */
#include "Game/InGame/decks/HandDeck.h"

#include "Game/InGame/decks/SubDeck.h"
#include "framework/log/Debug.h"

using Host::Task;

REGISTER_COMPONENT(HandDeck);

void HandDeck::OnStart() {
    DeckBase::OnStart();
    FollowCardIcons();
}

Task<> HandDeck::AddCardAsync(Card* card) {
    AddCard(card);
    return card->FlyTo(GetHandCardByNewCardAdd(), {}, m_mainDeckToHandAnimationConst);
}

Task<> HandDeck::AddBombCardAsync(Card* card) {
    AddCard(card);
    return card->FlyTo(GetHandCardByNewCardAdd(), {}, m_bombCardAddAnimationConst);
}

Task<> HandDeck::AlignDeck() {
    // The loop below uses a card's position as its slot number, so a ninth card on eight slots
    // would index past the end.
    if (std::ssize(m_cards) > m_handCardList.size())
        throw std::out_of_range(
            fmt::format("myHandList Index Error {0}//{1}", m_handCardList.size(), m_cards.size() - 1));
    std::vector<Task<>> moves;
    // The test comes before the decrement: three cards give 2, 1, 0. A card already at rest in its
    // slot adds no move.
    for (auto i = std::ssize(m_cards); i-- > 0;)
        if (!m_cards[i]->Animation().RestsAt(m_handCardList[i], {}, m_moveInHandAnimationConst))
            moves.push_back(MoveCard(m_handCardList[i], m_cards[i]));
    co_await Host::WhenAll(std::move(moves));
}

Task<> HandDeck::MoveCard(QQuickItem* slot, Card* card) {
    return card->FlyTo(slot, {}, m_moveInHandAnimationConst);
}

// The card hovers over the place where it will be slapped down.
Task<> HandDeck::SelectCard(Card* card, SubDeck& floor) {
    if (card->CardInfo().Bomb())
        co_return;
    // Asking for the slot also makes it the floor's last used one.
    AlignedSubDeck* slot = floor.GetSubDeckByCardAdd(card);
    co_await card->FlyTo(slot, slot->AddNewCardPosition(), m_selectCardScaleAnimationConst);
    card->Animation().SetParentCardMovingArea();
}

std::vector<DeckTiming> HandDeck::Timings() {
    return {
        {"Add", "mainDeckToHandAnimationConst", "메인덱에서 손패로 이동하는 애니메이션",
         &m_mainDeckToHandAnimationConst},
        {"Move", "moveInHandAnimationConst", "손패 안에서 이동하는 애니메이션", &m_moveInHandAnimationConst},
        {"AddBomb", "bombCardAddAnimationConst", "폭탄카드가 손패로 추가되는 애니메이션", &m_bombCardAddAnimationConst},
        {"Select", "selectCardScaleAnimationConst", "선택한 카드가 커지는 애니메이션",
         &m_selectCardScaleAnimationConst},
    };
}

QQuickItem* HandDeck::GetHandCardByNewCardAdd() const {
    const auto empty =
        std::ranges::find_if(m_handCardList, [](QQuickItem* slot) { return slot->childItems().isEmpty(); });
    // With every slot taken, the newcomer shares the last one. The list must not be empty, since
    // back() needs an element.
    return empty != m_handCardList.end() ? *empty : m_handCardList.back();
}
