/*
 * Looks up cards in the game's card array and answers yes-or-no questions about hands, floor and
 * captures. The answers are computed from HouseData at each call and nothing is cached, so they
 * hold only until the next card moves. The set questions share CardSet, while the bomb questions
 * count cards of one month.
 */
#include "engine/rules/CardUtil.h"

#include "engine/HouseData.h"

#include <bit>

namespace Gostop::CardUtil {

namespace {

using enum CardProperty;

// Three cards that score together, given as property bits, and the capture pile they go to.
struct CardSet {
    CARD_TYPE pile;
    CardProperty cards;

    int HeldBy(USER_PHASE user) const {
        // Counts the set's bits present in the pile: with GODORI_1 and GODORI_3 captured the
        // result is 2. Each card of a set therefore needs a bit of its own.
        return std::popcount(ToNumber(HouseData::GetEatDeck(user, pile).DeckCardProperty() & cards));
    }
    bool IsComplete(USER_PHASE user) const { return HeldBy(user) == 3; }
    // One card of the set with the opponent ends the warning, since the set can then no longer be
    // completed from the two held.
    bool IsWarning(USER_PHASE user) const { return HeldBy(user) == 2 && HeldBy(OpponentOf(user)) == 0; }
};

constexpr CardSet kGodori{CARD_TYPE::TEN, GODORI_1 | GODORI_2 | GODORI_3};
constexpr CardSet kHongdan{CARD_TYPE::TEE, HONGDAN_1 | HONGDAN_2 | HONGDAN_3};
constexpr CardSet kChungdan{CARD_TYPE::TEE, CHUNGDAN_1 | CHUNGDAN_2 | CHUNGDAN_3};
constexpr CardSet kChodan{CARD_TYPE::TEE, CHODAN_1 | CHODAN_2 | CHODAN_3};

bool IsInHand(const Card& card) {
    return card.DeckIndex == DECK_INDEX::MY_HAND || card.DeckIndex == DECK_INDEX::OTHER_HAND;
}

int CountOnFloor(const Card& card) {
    return HouseData::GetFloor().GetCount(card.Month());
}

// Uses the hand of the player on turn, not the hand the card came from.
int CountInTurnHand(const Card& card) {
    return HouseData::GetHand(HouseData::UserPhase).GetCount(card.Month());
}

} // namespace

Card& FindCard(CARD_INDEX index) {
    // The index is also the array position, and at() does the range check.
    return HouseData::CardArray.at(ToNumber(index));
}

CardRefs FindCards(CARD_MONTH month) {
    // NONE is numbered above M12, so this test catches it before an index is formed.
    if (month > CARD_MONTH::M12)
        return {};
    // A month numbered 2 gives indices 8 to 11. This relies on the array being in index order, as
    // CardCreate fills it.
    Card* first = &FindCard(CARD_INDEX(ToNumber(month) * 4));
    return {first, first + 1, first + 2, first + 3};
}

CardRefs SortedByIndex(CardRefs cards) {
    std::ranges::sort(cards, {}, &Card::Index);
    return cards;
}

void Refresh(std::vector<Card>& copies) {
    // The whole card is overwritten, so changes made to a copy are lost.
    for (Card& copy : copies)
        copy = FindCard(copy.Index);
}

int ReadPlayingCardIndex(const JsonDictionary& json, std::string_view key) {
    const int index = json.GetInt(key);
    // Accepts 0 to 49; the dummies come after these and are refused.
    if (index < 0 || index >= kPlayingCardCount)
        throw JsonError(fmt::format("key = {0} / {1} is NOT a playing card", key, index));
    return index;
}

bool IsShake(const Card& handCard) {
    // The hand test comes first, because the count is taken in whatever pile the card lies in.
    return IsInHand(handCard) && HouseData::GetDeck(handCard.DeckIndex).GetCount(handCard.Month()) >= 3 &&
           CountOnFloor(handCard) == 0;
}

bool IsInShakeInfoList(const Card& handCard) {
    return std::ranges::any_of(HouseData::RaceData.ShakeInfoList, [&](const RaceData::ShakeInfo& shake) {
        return HandDeckOf(shake.UserPhase) == handCard.DeckIndex && shake.CardMonth == handCard.Month();
    });
}

bool IsDoubleBomb(const Card& dealCard) {
    // The played card is already one of the three on the floor, so before the play it was two in
    // hand and two on the floor.
    return CountInTurnHand(dealCard) == 1 && CountOnFloor(dealCard) == 3;
}

bool IsTripleBomb(const Card& dealCard) {
    // Likewise, this was three in hand and one on the floor.
    return CountInTurnHand(dealCard) == 2 && CountOnFloor(dealCard) == 2;
}

bool IsEatBbuck(const Card& card) {
    // The four include the card itself, so three lay there before it.
    return CountOnFloor(card) == 4;
}

bool IsGODORI(USER_PHASE user) {
    return kGodori.IsComplete(user);
}

bool IsHONGDAN(USER_PHASE user) {
    return kHongdan.IsComplete(user);
}

bool IsCHUNGDAN(USER_PHASE user) {
    return kChungdan.IsComplete(user);
}

bool IsCHODAN(USER_PHASE user) {
    return kChodan.IsComplete(user);
}

bool IsWarnGODORI(USER_PHASE user) {
    return kGodori.IsWarning(user);
}

bool IsWarnHONGDAN(USER_PHASE user) {
    return kHongdan.IsWarning(user);
}

bool IsWarnCHUNGDAN(USER_PHASE user) {
    return kChungdan.IsWarning(user);
}

bool IsWarnCHODAN(USER_PHASE user) {
    return kChodan.IsWarning(user);
}

} // namespace Gostop::CardUtil
