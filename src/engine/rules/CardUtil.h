// Questions that the rules ask about the piles of the running game.
#pragma once

#include "engine/Card.h"

namespace Gostop::CardUtil {

// Throws when the index names none of the game's cards.
Card& FindCard(CARD_INDEX index);
// The four cards of the month in index order; none for NONE.
CardRefs FindCards(CARD_MONTH month);
CardRefs SortedByIndex(CardRefs cards);
// Makes each copy equal to the game's card of the same index.
void Refresh(std::vector<Card>& copies);
// Throws JsonError unless the key holds the index of one of the 50 playing cards.
int ReadPlayingCardIndex(const JsonDictionary& json, std::string_view key);

// The card's hand holds three or more of its month and the floor none.
bool IsShake(const Card& handCard);
// Its holder has already decided whether to shake this month.
bool IsInShakeInfoList(const Card& handCard);

// These three are asked once the card lies on the floor.
bool IsDoubleBomb(const Card& dealCard);
bool IsTripleBomb(const Card& dealCard);
bool IsEatBbuck(const Card& card);

// The player has captured all three birds, red poem ribbons, blue ribbons or grass ribbons.
bool IsGODORI(USER_PHASE user);
bool IsHONGDAN(USER_PHASE user);
bool IsCHUNGDAN(USER_PHASE user);
bool IsCHODAN(USER_PHASE user);

// The player has captured two of the set, and the opponent has not taken the third.
bool IsWarnGODORI(USER_PHASE user);
bool IsWarnHONGDAN(USER_PHASE user);
bool IsWarnCHUNGDAN(USER_PHASE user);
bool IsWarnCHODAN(USER_PHASE user);

} // namespace Gostop::CardUtil
