/*
 * Works out the icon flags of the game's cards from the piles, the turn and the mission.
 * CardIconUpdate rebuilds them from nothing: captured marks first, then the hints for one hand,
 * then those for the floor, and the mission marks last. MissionCardIconUpdate replaces only its
 * own two flags, so it can also run alone.
 */
#include "engine/rules/CardLogicCardIcon.h"

#include "engine/HouseData.h"
#include "engine/rules/CardUtil.h"

namespace Gostop::CardLogicCardIcon {

namespace {

using enum CARD_ICON;

bool IsMyTurn() {
    return HouseData::UserPhase == USER_PHASE::MY;
}

bool IsCaptured(const Card* card) {
    return CaptorOf(card->DeckIndex) != USER_PHASE::NONE;
}

// Judges a month by how many of its cards are in this hand, on the floor or captured. Two held,
// two captured and none on the floor give NO_EAT with CUT.
CARD_ICON HandHints(CARD_MONTH month, const Deck& hand) {
    if (month == CARD_MONTH::NONE)
        return NONE;
    const int held = hand.GetCount(month);
    const int onFloor = HouseData::GetFloor().GetCount(month);
    const bool isPartlyCaptured = std::ranges::any_of(CardUtil::FindCards(month), IsCaptured);
    const CARD_ICON cut = held == 2 && isPartlyCaptured ? CUT : NONE;
    if (onFloor == 0)
        return NO_EAT | (held >= 3 ? SHAKE : cut);
    if (isPartlyCaptured)
        return EAT_LOCK | cut;
    // With none captured, three held and one on the floor make BOMB, two and two DOUBLE_BOMB, and
    // one and three EAT_BBUCK.
    if (held + onFloor < 4)
        return EAT_OPEN;
    // The whole month is in the hand and on the floor.
    return held == 3 ? BOMB : held == 2 ? DOUBLE_BOMB : EAT_OPEN | EAT_BBUCK;
}

CARD_ICON MissionHint(const Card& card) {
    // A mark on a card in the other hand would give away that the opponent holds it.
    if (HouseData::RaceData.Mission.IsMissionFail || card.DeckIndex == DECK_INDEX::OTHER_HAND)
        return NONE;
    if (card.DeckIndex != DECK_INDEX::MY_HAND)
        return card.Open() ? MISSION : NONE;
    if (!IsMyTurn())
        return NONE;
    return HouseData::GetFloor().GetCount(card.Month()) > 0 ? MISSION : NO_EAT_MISSION;
}

} // namespace

void CardIconClear() {
    for (Card& card : HouseData::CardArray)
        card.CardIcon &= MISSION | NO_EAT_MISSION | EATED;
}

void CardIconUpdate(USER_PHASE user) {
    // Plain assignment drops the old flags, so this loop must come before the steps that add
    // flags.
    for (Card& card : HouseData::CardArray)
        card.CardIcon = IsCaptured(&card) ? EATED : NONE;
    const Deck& hand = HouseData::GetHand(user);
    for (Card* card : hand.CardList())
        card->CardIcon |= user == USER_PHASE::MY && !IsMyTurn() ? NOT_MY_PHASE : HandHints(card->Month(), hand);
    for (Card* card : HouseData::GetFloor().CardList())
        if (IsMyTurn() && card->Month() != CARD_MONTH::NONE && hand.GetCount(card->Month()) == 0)
            card->CardIcon |= NO_EAT_SUB;
    MissionCardIconUpdate();
}

void MissionCardIconUpdate() {
    for (const Card& missionCard : HouseData::RaceData.Mission.GetMissionCardList()) {
        Card& card = CardUtil::FindCard(missionCard.Index);
        card.CardIcon = (card.CardIcon & ~(MISSION | NO_EAT_MISSION)) | MissionHint(card);
    }
}

} // namespace Gostop::CardLogicCardIcon
