// What a card can be and where it can lie.
#pragma once

#include "engine/Protocol.h"

#include <cstdint>

namespace Gostop {

inline constexpr int kMonthCardCount = 48;
inline constexpr int kPlayingCardCount = 50; // with the two bonus cards
inline constexpr int kCardCount = 62;        // with the dummies that a bomb leaves in the hand

// Four cards a month in month order, then the bonus cards, then the dummies.
enum class CARD_INDEX {
    M1_CAP,
    M1_TEE_HONG,
    M1_PEE1,
    M1_PEE2,
    M2_TEN_GODORI,
    M2_TEE_HONG,
    M2_PEE1,
    M2_PEE2,
    M3_CAP,
    M3_TEE_HONG,
    M3_PEE1,
    M3_PEE2,
    M4_TEN_GODORI,
    M4_TEE_CHO,
    M4_PEE1,
    M4_PEE2,
    M5_TEN,
    M5_TEE_CHO,
    M5_PEE1,
    M5_PEE2,
    M6_TEN,
    M6_TEE_CHUNG,
    M6_PEE1,
    M6_PEE2,
    M7_TEN_PIG,
    M7_TEE_CHO,
    M7_PEE1,
    M7_PEE2,
    M8_CAP,
    M8_TEN_GODORI,
    M8_PEE1,
    M8_PEE2,
    M9_TEN_GUKJIN,
    M9_TEE_CHUNG,
    M9_PEE1,
    M9_PEE2,
    M10_TEN,
    M10_TEE_CHUNG,
    M10_PEE1,
    M10_PEE2,
    M11_CAP,
    M11_D_PEE,
    M11_PEE1,
    M11_PEE2,
    M12_CAP_BE,
    M12_TEN,
    M12_TEE_CHO,
    M12_D_PEE,
    B_T_PEE,
    B_D_PEE,
    BOMB,
    BOMB_1,
    BOMB_2,
    BOMB_3,
    BOMB_4,
    BOMB_5,
    BOMB_6,
    BOMB_7,
    BOMB_8,
    BOMB_9,
    BOMB_10,
    BOMB_11,
    NONE = 9999
};
// BOOST_DESCRIBE_ENUM takes at most 52 names, so it is spelt out with two lists.
// clang-format off
[[maybe_unused]] BOOST_DESCRIBE_ENUM_BEGIN(CARD_INDEX)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, CARD_INDEX,
    M1_CAP, M1_TEE_HONG, M1_PEE1, M1_PEE2, M2_TEN_GODORI, M2_TEE_HONG, M2_PEE1, M2_PEE2, M3_CAP, M3_TEE_HONG, M3_PEE1,
    M3_PEE2, M4_TEN_GODORI, M4_TEE_CHO, M4_PEE1, M4_PEE2, M5_TEN, M5_TEE_CHO, M5_PEE1, M5_PEE2, M6_TEN, M6_TEE_CHUNG,
    M6_PEE1, M6_PEE2, M7_TEN_PIG, M7_TEE_CHO, M7_PEE1, M7_PEE2, M8_CAP, M8_TEN_GODORI, M8_PEE1, M8_PEE2,
    M9_TEN_GUKJIN, M9_TEE_CHUNG, M9_PEE1, M9_PEE2, M10_TEN, M10_TEE_CHUNG, M10_PEE1, M10_PEE2, M11_CAP, M11_D_PEE,
    M11_PEE1, M11_PEE2, M12_CAP_BE, M12_TEN, M12_TEE_CHO, M12_D_PEE)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, CARD_INDEX,
    B_T_PEE, B_D_PEE, BOMB, BOMB_1, BOMB_2, BOMB_3, BOMB_4, BOMB_5, BOMB_6, BOMB_7, BOMB_8, BOMB_9, BOMB_10, BOMB_11,
    NONE)
BOOST_DESCRIBE_ENUM_END(CARD_INDEX)
// clang-format on

enum class CARD_MONTH { M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, M11, M12, NONE };
BOOST_DESCRIBE_ENUM(CARD_MONTH, M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, M11, M12, NONE)

// Bright, animal, ribbon, junk.
enum class CARD_TYPE { NONE, CAP, TEN, TEE, PEE, SPECIAL };
BOOST_DESCRIBE_ENUM(CARD_TYPE, NONE, CAP, TEN, TEE, PEE, SPECIAL)

enum class CARD_PEE_TYPE { NONE, NORMAL, DOUBLE, TRIPLE };
BOOST_DESCRIBE_ENUM(CARD_PEE_TYPE, NONE, NORMAL, DOUBLE, TRIPLE)

enum class CardProperty : std::uint64_t {
    NONE = 0,
    CAP = 1 << 0,
    TEN = 1 << 1,
    TTE = 1 << 2,
    PEE = 1 << 3,
    DOUBLE_PEE = 1 << 4,
    TRIPLE_PEE = 1 << 5,
    BONUS_PEE = 1 << 6,
    HONGDAN_1 = 1 << 7,
    HONGDAN_2 = 1 << 8,
    HONGDAN_3 = 1 << 9,
    CHUNGDAN_1 = 1 << 10,
    CHUNGDAN_2 = 1 << 11,
    CHUNGDAN_3 = 1 << 12,
    CHODAN_1 = 1 << 13,
    CHODAN_2 = 1 << 14,
    CHODAN_3 = 1 << 15,
    GODORI_1 = 1 << 16,
    GODORI_2 = 1 << 17,
    GODORI_3 = 1 << 18,
    BE_CAP = 1 << 19,
    GUKJIN = 1 << 20,
    BOMB = 1 << 21
};
BOOST_DESCRIBE_ENUM(CardProperty, NONE, CAP, TEN, TTE, PEE, DOUBLE_PEE, TRIPLE_PEE, BONUS_PEE, HONGDAN_1, HONGDAN_2,
                    HONGDAN_3, CHUNGDAN_1, CHUNGDAN_2, CHUNGDAN_3, CHODAN_1, CHODAN_2, CHODAN_3, GODORI_1, GODORI_2,
                    GODORI_3, BE_CAP, GUKJIN, BOMB)
template <>
inline constexpr bool kIsFlagSet<CardProperty> = true;

// The hints that the table draws on a card.
enum class CARD_ICON : std::uint64_t {
    NONE = 0,
    NO_EAT = 1 << 0,
    NO_EAT_SUB = 1 << 1,
    MISSION = 1 << 2,
    NO_EAT_MISSION = 1 << 3,
    EAT_OPEN = 1 << 4,
    EAT_LOCK = 1 << 5,
    EAT_BBUCK = 1 << 6,
    CUT = 1 << 7,
    BOMB = 1 << 8,
    DOUBLE_BOMB = 1 << 9,
    SHAKE = 1 << 10,
    NOT_MY_PHASE = 1 << 11,
    EATED = 1 << 12
};
BOOST_DESCRIBE_ENUM(CARD_ICON, NONE, NO_EAT, NO_EAT_SUB, MISSION, NO_EAT_MISSION, EAT_OPEN, EAT_LOCK, EAT_BBUCK, CUT,
                    BOMB, DOUBLE_BOMB, SHAKE, NOT_MY_PHASE, EATED)
template <>
inline constexpr bool kIsFlagSet<CARD_ICON> = true;

// MAIN is the draw pile, SUB the floor and DEFAULT the store of dummy cards.
enum class DECK_INDEX {
    MAIN,
    SUB,
    MY_HAND,
    MY_EAT_CAP,
    MY_EAT_TEN,
    MY_EAT_TEE,
    MY_EAT_PEE,
    OTHER_HAND,
    OTHER_EAT_CAP,
    OTHER_EAT_TEN,
    OTHER_EAT_TEE,
    OTHER_EAT_PEE,
    DEFAULT,
    NONE
};
BOOST_DESCRIBE_ENUM(DECK_INDEX, MAIN, SUB, MY_HAND, MY_EAT_CAP, MY_EAT_TEN, MY_EAT_TEE, MY_EAT_PEE, OTHER_HAND,
                    OTHER_EAT_CAP, OTHER_EAT_TEN, OTHER_EAT_TEE, OTHER_EAT_PEE, DEFAULT, NONE)

constexpr DECK_INDEX HandDeckOf(USER_PHASE user) {
    return user == USER_PHASE::MY ? DECK_INDEX::MY_HAND : DECK_INDEX::OTHER_HAND;
}

// A player's four capture piles follow the hand in the order of the card types.
constexpr DECK_INDEX EatDeckOf(USER_PHASE user, CARD_TYPE type) {
    if (type < CARD_TYPE::CAP || type > CARD_TYPE::PEE)
        return DECK_INDEX::NONE;
    return DECK_INDEX(ToNumber(HandDeckOf(user)) + ToNumber(type));
}

// Whose capture pile this is; NONE for any other pile.
constexpr USER_PHASE CaptorOf(DECK_INDEX deck) {
    for (const USER_PHASE user : kBothUsers)
        if (deck >= EatDeckOf(user, CARD_TYPE::CAP) && deck <= EatDeckOf(user, CARD_TYPE::PEE))
            return user;
    return USER_PHASE::NONE;
}

} // namespace Gostop
