/*
 * Brings cards into one slot of the floor, with a flight and an impact that depend on where they
 * came from. AddCardAsync reads the origin from the card's old record, picks the timing by it and,
 * unless the card is being dealt, ends with a sound and perhaps a hit. The timings belong to the
 * floor and are shared through JoinFloor, which has to run before cards are added or repositioned.
 */
#include "Game/InGame/decks/AlignedSubDeck.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/effects/InGameSound.h"
#include "framework/log/Debug.h"
#include "host/Clock.h"

using Gostop::DECK_INDEX;

REGISTER_COMPONENT(AlignedSubDeck);

namespace {

// From the third go on, a player slams the cards down.
bool IsBigHit() {
    return GameData::RoomData().RaceData.UserRaceData[DealerLayer::Instance()->CurrentTurnUser].GoCount > 2;
}

} // namespace

void AlignedSubDeck::JoinFloor(const FloorTimings& timings, float deckWidth, float itemSpace) {
    // Only the address is kept, so the timings must outlive the slot. Until this call the pointer
    // is null, and the timing getters dereference it.
    m_timings = &timings;
    m_deckWidth = deckWidth;
    m_itemSpace = itemSpace;
}

Host::Task<> AlignedSubDeck::AddCardAsync(Card* card) {
    Debug::LogVerb("AlignedDeck AddCardAsync card={}", card->objectName().toStdString());
    // Taken before AddCard, while the last card is still the one to land beside.
    const Host::Vector3 position = AddNewCardPosition();
    AddCard(card);
    if (!CheckOrigin(*card))
        co_return;
    const DECK_INDEX from = card->OldCardInfo().DeckIndex;
    // A card from the draw pile whose animation state is not Normal uses the shuffle timing and
    // lands without sound, hit or delay.
    if (from == DECK_INDEX::MAIN && card->cardAnimationState != Card::CardAnimationState::Normal)
        co_return co_await card->FlyTo(this, position, m_timings->addBySuffleAnimationConst);
    co_await card->FlyTo(this, position, PlayTiming(from));
    co_await HitMainDeckEffect(card, from);
}

std::optional<Gostop::CARD_MONTH> AlignedSubDeck::Month() const {
    return m_cards.empty() ? std::nullopt : std::optional(m_cards.front()->CardInfo().Month());
}

bool AlignedSubDeck::CheckOrigin(const Card& card) {
    const DECK_INDEX from = card.OldCardInfo().DeckIndex;
    if (from == DECK_INDEX::MAIN || from == DECK_INDEX::MY_HAND || from == DECK_INDEX::OTHER_HAND)
        return true;
    Debug::LogError("{0}, {1}, {2}", "AddCardAsync", from, card.CardInfo().Index);
    return false;
}

const CardAnimationConst& AlignedSubDeck::PlayTiming(DECK_INDEX from) const {
    if (from == DECK_INDEX::MAIN)
        return m_timings->addByReverseAnimationConst;
    // Main was handled above and CheckOrigin let only the hands through besides, so what is left
    // here is the opponent's hand.
    return from == DECK_INDEX::MY_HAND ? m_timings->addDeckByMeAnimationConst : m_timings->addDeckByOtherAnimationConst;
}

Host::Task<> AlignedSubDeck::HitMainDeckEffect(Card* card, DECK_INDEX from) {
    // AddCard has already counted the new card, so a size of 1 means that it landed in an empty
    // slot: there is nothing to hit and no delay.
    if (m_cards.size() == 1) {
        InGameSound::Instance()->Play("Card_Put");
        return Host::Ready();
    }
    InGameSound::Instance()->Play(from == DECK_INDEX::MAIN ? "Card_Hit_Reverse" : "Card_Hit");
    card->Hit(IsBigHit());
    return Host::Delay(CardConst::CardHitDelay);
}
