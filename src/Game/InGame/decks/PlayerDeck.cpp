/*
 * Routes cards to and from the five piles of one side. A card is listed twice, here and in its
 * pile, so adding and removing touch both lists. Except for bomb cards, which go straight to the
 * hand, the pile follows from the card's old and current records, so these must be up to date
 * before a card is handed over.
 */
#include "Game/InGame/decks/PlayerDeck.h"

#include "Game/InGame/effects/InGameSound.h"
#include "framework/log/Debug.h"

using Host::Task;

REGISTER_COMPONENT(PlayerDeck);

DeckBase* PlayerDeck::PileFor(Gostop::DECK_INDEX deckIndex) const {
    using enum Gostop::DECK_INDEX;
    if (deckIndex < MY_HAND || deckIndex > OTHER_EAT_PEE)
        return nullptr;
    const std::array<DeckBase*, 5> piles{m_handDeck, m_capDeck, m_tenDeck, m_teeDeck, m_peeDeck};
    // This relies on the enum listing five piles per side in the order of the array. The remainder
    // then drops the side: offsets 2 and 7 from MY_HAND both give the ten pile.
    return piles[(ToNumber(deckIndex) - ToNumber(MY_HAND)) % piles.size()];
}

std::vector<Card*> PlayerDeck::GetEatCardList() const {
    std::vector<Card*> cards;
    for (const AlignedEatDeck* pile : EatPiles())
        std::ranges::copy(pile->DeckCardList(), std::back_inserter(cards));
    return cards;
}

void PlayerDeck::Clear() {
    // The base empties just this deck's own list, so the piles have to be cleared one by one.
    DeckBase::Clear();
    for (AlignedEatDeck* pile : EatPiles())
        pile->Clear();
    m_handDeck->Clear();
    m_eatDeck->Clear();
}

void PlayerDeck::PopCard(Card* card) {
    DeckBase::PopCard(card);
    // The old record names the pile that still lists the card, as the current one already names
    // its destination. If the old one is no hand or capture pile, the card leaves this list alone
    // and the error is logged.
    if (DeckBase* pile = PileFor(card->OldCardInfo().DeckIndex))
        return pile->PopCard(card);
    Debug::LogError("PopCard DeckIndex Error : old:{0} current:{1} // {2}", card->OldCardInfo().DeckIndex,
                    card->CardInfo().DeckIndex, card->CardInfo());
}

Task<> PlayerDeck::AddCardAsync(Card* card) {
    const Gostop::Card& info = card->CardInfo();
    Debug::LogVerb("{0} AddCardAsync {1} from {2} to {3}\nOld == {4} New == {5}", ClassName(), info.ToKor(),
                   card->OldCardInfo().DeckIndex, info.DeckIndex, card->OldCardInfo(), info);
    AddCard(card);
    InGameSound::Instance()->Play("Card_Move");
    DeckBase* pile = PileFor(info.DeckIndex);
    // The card is already in this deck's list at this point. The finished task lets an awaiting
    // caller carry on without a flight.
    if (!pile) {
        Debug::LogError("먹은피의 deck_index가 잘못됨 AddCardAsync, {0}, {1}", info.DeckIndex, info.Index);
        return Host::Ready();
    }
    // Played on top of the move sound, and for captures alone: a mission card that joins the hand
    // does not trigger it.
    if (pile != m_handDeck && HasFlag(info.CardIcon, Gostop::CARD_ICON::MISSION))
        InGameSound::Instance()->Play("Card_Eat_Mission");
    return pile->AddCardAsync(card);
}

Task<> PlayerDeck::AddBombCardAsync(Card* card) {
    AddCard(card);
    return m_handDeck->AddBombCardAsync(card);
}

Task<> PlayerDeck::RepositionCardsAsync() {
    // The five layouts are gathered into one task, which ends when the slowest has ended.
    std::vector<Task<>> layouts;
    for (AlignedEatDeck* pile : EatPiles())
        layouts.push_back(pile->RepositionCardsAsync());
    layouts.push_back(AlignHandDeck());
    return Host::WhenAll(std::move(layouts));
}
