// The enumerations of the messages between the table and the rules engine. They travel by name.
#pragma once

#include "engine/Enum.h"

namespace Gostop {

// The table sends requests (REQ) and answers (ANS); the engine sends responses (RES), notifications (NTF) and
// questions (ASK).
enum class LOGIC_MSG {
    NONE,
    REQ_GAME_INIT,
    RES_GAME_INIT,
    REQ_GAME_START,
    RES_GAME_START,
    REQ_CARD_SELECT,
    RES_CARD_SELECT,
    REQ_CARD_CHOICE,
    RES_CARD_CHOICE,
    REQ_CARD_SHAKE,
    RES_CARD_SHAKE,
    REQ_NEW_GAME,
    RES_NEW_GAME,
    REQ_CARD_TAN,
    RES_CARD_TAN,
    NTF_ROOM_INFO,
    NTF_CARD_SHUFFLE,
    NTF_CARD_DEAL_FIRST,
    NTF_CARD_DEAL_SECOND,
    NTF_CARD_FOURCARD,
    NTF_CARD_ICON,
    NTF_RACE_START,
    NTF_UPDATE_SCORE,
    NTF_RACE_SHAKE,
    NTF_RACE_GOSTOP,
    NTF_RACE_SERIES_BBUCK,
    NTF_RACE_MADE,
    NTF_RACE_GOBBUCKSHAKE,
    NTF_RACE_BAK,
    NTF_CARD_GUKJIN_MOVE,
    NTF_UPDATE_MONEY,
    NTF_UPDATE_MISSION,
    NTF_MISSION_SUCCESS,
    NTF_LAST_CARD,
    NTF_GAME_RESULT,
    NTF_NEW_GAME,
    ASK_CARD_FOURCARD,
    ANS_CARD_FOURCARD,
    ASK_RACE_GOSTOP,
    ANS_RACE_GOSTOP,
    ASK_CARD_GUKJIN_MOVE,
    ANS_CARD_GUKJIN_MOVE,
    ASK_GAME_RESULT,
    ANS_GAME_RESULT
};
BOOST_DESCRIBE_ENUM(LOGIC_MSG, NONE, REQ_GAME_INIT, RES_GAME_INIT, REQ_GAME_START, RES_GAME_START, REQ_CARD_SELECT,
                    RES_CARD_SELECT, REQ_CARD_CHOICE, RES_CARD_CHOICE, REQ_CARD_SHAKE, RES_CARD_SHAKE, REQ_NEW_GAME,
                    RES_NEW_GAME, REQ_CARD_TAN, RES_CARD_TAN, NTF_ROOM_INFO, NTF_CARD_SHUFFLE, NTF_CARD_DEAL_FIRST,
                    NTF_CARD_DEAL_SECOND, NTF_CARD_FOURCARD, NTF_CARD_ICON, NTF_RACE_START, NTF_UPDATE_SCORE,
                    NTF_RACE_SHAKE, NTF_RACE_GOSTOP, NTF_RACE_SERIES_BBUCK, NTF_RACE_MADE, NTF_RACE_GOBBUCKSHAKE,
                    NTF_RACE_BAK, NTF_CARD_GUKJIN_MOVE, NTF_UPDATE_MONEY, NTF_UPDATE_MISSION, NTF_MISSION_SUCCESS,
                    NTF_LAST_CARD, NTF_GAME_RESULT, NTF_NEW_GAME, ASK_CARD_FOURCARD, ANS_CARD_FOURCARD, ASK_RACE_GOSTOP,
                    ANS_RACE_GOSTOP, ASK_CARD_GUKJIN_MOVE, ANS_CARD_GUKJIN_MOVE, ASK_GAME_RESULT, ANS_GAME_RESULT)

enum class MessageFamily { Req, Ans, Res, Ntf, Ask };
BOOST_DESCRIBE_ENUM(MessageFamily, Req, Ans, Res, Ntf, Ask)

// By the prefix of the message's name; nothing for NONE and for a number that is no message.
constexpr std::optional<MessageFamily> FamilyOf(LOGIC_MSG msg) {
    constexpr std::array kPrefixes{"REQ", "ANS", "RES", "NTF", "ASK"};
    const auto& messages = kEnumMembers<LOGIC_MSG>;
    const auto id = static_cast<std::size_t>(msg);
    for (std::size_t family = 0; id < messages.size() && family < kPrefixes.size(); ++family)
        if (messages[id].name.starts_with(kPrefixes[family]))
            return MessageFamily(family);
    return std::nullopt;
}

enum class STEP { NONE, READY, SHUFFLE, RACE, RESULT, MAX };
BOOST_DESCRIBE_ENUM(STEP, NONE, READY, SHUFFLE, RACE, RESULT, MAX)

// MY is always the human player.
enum class USER_PHASE { NONE, MY, OTHER };
BOOST_DESCRIBE_ENUM(USER_PHASE, NONE, MY, OTHER)

enum class GAME_RESULT_TYPE {
    NONE,
    MY_WIN,
    OTHER_WIN,
    MY_WIN_FOURCARD,
    OTHER_WIN_FOURCARD,
    MY_WIN_THREE_BBUCK,
    OTHER_WIN_THREE_BBUCK,
    DRAW
};
BOOST_DESCRIBE_ENUM(GAME_RESULT_TYPE, NONE, MY_WIN, OTHER_WIN, MY_WIN_FOURCARD, OTHER_WIN_FOURCARD, MY_WIN_THREE_BBUCK,
                    OTHER_WIN_THREE_BBUCK, DRAW)

// What came of the played or of the flipped card.
enum class CARD_SELECT_RESULT {
    NONE,
    NORMAL,
    CARD_CHOICE,    // it matches two different floor cards, and the player must choose
    CARD_BONUS,     // a bonus card was played from the hand
    JJOCK,          // the flip pairs with a played card that matched nothing
    DDADAK,         // the played card matched two floor cards and the flip is the fourth
    BBUCK,          // the flip is the third of the month, and all three stay on the floor
    SHAKE,          // a shake is offered
    EAT_BBUCK,      // it took three cards of its month from the floor
    EAT_BBUCK_SELF, // and those were the player's own bbuck
    BOMB,           // a dummy card was played
    DOUBLE_BOMB,    // two cards from the hand onto two on the floor
    TRIPPLE_BOMB    // three cards from the hand onto one on the floor
};
BOOST_DESCRIBE_ENUM(CARD_SELECT_RESULT, NONE, NORMAL, CARD_CHOICE, CARD_BONUS, JJOCK, DDADAK, BBUCK, SHAKE, EAT_BBUCK,
                    EAT_BBUCK_SELF, BOMB, DOUBLE_BOMB, TRIPPLE_BOMB)

// Where the deal put all four cards of a month: on the floor (SUB), in one hand or in both.
enum class FOURCARD_TYPE { NONE, SUB, MY, OTHER, BOTH };
BOOST_DESCRIBE_ENUM(FOURCARD_TYPE, NONE, SUB, MY, OTHER, BOTH)

// The September animal is undecided, has become double junk, or stays an animal for good.
enum class GUKJIN_TYPE { NONE, MOVED, FIXED };
BOOST_DESCRIBE_ENUM(GUKJIN_TYPE, NONE, MOVED, FIXED)

// A combination that was made, or (WARN) is one card short.
enum class MADE_TYPE {
    NONE = 0,
    CAP_FIVE = 1 << 0,
    CAP_FOUR = 1 << 1,
    CAP_THREE = 1 << 2,
    CAP_BE_THREE = 1 << 3,
    GODORI = 1 << 4,
    HONGDAN = 1 << 5,
    CHUNGDAN = 1 << 6,
    CHODAN = 1 << 7,
    WARN_GODORI = 1 << 8,
    WARN_HONGDAN = 1 << 9,
    WARN_CHUNGDAN = 1 << 10,
    WARN_CHODAN = 1 << 11
};
BOOST_DESCRIBE_ENUM(MADE_TYPE, NONE, CAP_FIVE, CAP_FOUR, CAP_THREE, CAP_BE_THREE, GODORI, HONGDAN, CHUNGDAN, CHODAN,
                    WARN_GODORI, WARN_HONGDAN, WARN_CHUNGDAN, WARN_CHODAN)
template <>
inline constexpr bool kIsFlagSet<MADE_TYPE> = true;

// Only TWO and THREE have rules. NOT_SELECTED is a game without a mission, NONE one that has not drawn yet.
enum class MISSION_TYPE { TWO, THREE, NODOUBT, KUNGJJAK, ONEBYONE3, FIRSTCOME, SCORE, NOT_SELECTED, NONE };
BOOST_DESCRIBE_ENUM(MISSION_TYPE, TWO, THREE, NODOUBT, KUNGJJAK, ONEBYONE3, FIRSTCOME, SCORE, NOT_SELECTED, NONE)

enum class MISSION_SUCCESS_TYPE { MULTI, SCORE, NONE };
BOOST_DESCRIBE_ENUM(MISSION_SUCCESS_TYPE, MULTI, SCORE, NONE)

inline constexpr std::array kBothUsers{USER_PHASE::MY, USER_PHASE::OTHER};

constexpr USER_PHASE OpponentOf(USER_PHASE user) {
    return user == USER_PHASE::MY ? USER_PHASE::OTHER : USER_PHASE::MY;
}

// NONE for a draw and for a game still running.
constexpr USER_PHASE WinnerOf(GAME_RESULT_TYPE result) {
    if (result == GAME_RESULT_TYPE::NONE || result == GAME_RESULT_TYPE::DRAW)
        return USER_PHASE::NONE;
    return ToNumber(result) % 2 == 1 ? USER_PHASE::MY : USER_PHASE::OTHER;
}

} // namespace Gostop
