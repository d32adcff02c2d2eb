/*
 * Filters messages by step and hands the admitted ones to the step's own Handle. Each step has a
 * 64-bit set of message numbers, and Receive acts on nothing that fails the test of family and
 * set. A new-game request is served here for every step. A body that is no JSON object, or a
 * JsonError thrown by Handle, ends in Refuse.
 */
#include "engine/steps/StepBase.h"

#include "engine/LogicLog.h"

namespace Gostop {

namespace {

using enum LOGIC_MSG;

template <class... Messages>
constexpr std::uint64_t Bits(Messages... messages) {
    // Message number n becomes bit n, so numbers 0 and 3 give binary 1001. Numbers must stay below
    // 64, because a longer shift is undefined.
    return ((std::uint64_t{1} << ToNumber(messages)) | ...);
}

constexpr std::uint64_t MessagesOf(STEP step) {
    switch (step) {
    case STEP::READY:
        return Bits(REQ_GAME_INIT, RES_GAME_INIT, REQ_GAME_START, RES_GAME_START, REQ_CARD_TAN, RES_CARD_TAN,
                    NTF_UPDATE_SCORE);
    case STEP::SHUFFLE:
        return Bits(NTF_CARD_SHUFFLE, NTF_CARD_DEAL_FIRST, NTF_CARD_DEAL_SECOND, NTF_CARD_FOURCARD, ASK_CARD_FOURCARD,
                    ANS_CARD_FOURCARD);
    case STEP::RACE:
        return Bits(REQ_CARD_SELECT, RES_CARD_SELECT, REQ_CARD_CHOICE, RES_CARD_CHOICE, REQ_CARD_SHAKE, RES_CARD_SHAKE,
                    NTF_ROOM_INFO, NTF_CARD_ICON, NTF_RACE_START, NTF_UPDATE_SCORE, NTF_RACE_SHAKE, NTF_RACE_GOSTOP,
                    NTF_RACE_SERIES_BBUCK, NTF_RACE_MADE, NTF_RACE_GOBBUCKSHAKE, NTF_RACE_BAK, NTF_CARD_GUKJIN_MOVE,
                    NTF_UPDATE_MONEY, NTF_UPDATE_MISSION, NTF_MISSION_SUCCESS, ASK_RACE_GOSTOP, ANS_RACE_GOSTOP,
                    ASK_CARD_GUKJIN_MOVE, ANS_CARD_GUKJIN_MOVE);
    case STEP::RESULT:
        return Bits(NTF_ROOM_INFO, NTF_UPDATE_SCORE, NTF_CARD_GUKJIN_MOVE, NTF_UPDATE_MONEY, NTF_LAST_CARD,
                    NTF_GAME_RESULT, NTF_NEW_GAME, ASK_GAME_RESULT, ANS_GAME_RESULT);
    // A step without a case of its own admits just the pair in kInEveryStep.
    default: return 0;
    }
}

constexpr std::uint64_t kInEveryStep = Bits(REQ_NEW_GAME, RES_NEW_GAME);

} // namespace

bool StepBase::Admits(MessageFamily family, LOGIC_MSG msg) const {
    if (FamilyOf(msg) == family && ((MessagesOf(Step()) | kInEveryStep) & Bits(msg)) != 0)
        return true;
    LogicLog::LogError("{0} Unknown {1}: {2}", Step(), family, msg);
    return false;
}

void StepBase::Receive(MessageFamily family, LOGIC_MSG msg, std::string_view text) {
    const auto json = JsonDictionary::Parse(text);
    if (!Admits(family, msg))
        return;
    // Comes before the test of json, so a new game can be started even when the body cannot be
    // parsed.
    if (msg == REQ_NEW_GAME) {
        m_house.NewGame();
        return m_house.ResNewGame();
    }
    if (!json)
        return Refuse(msg, "jsonDic is NULL. The body is NOT a JSON object.");
    try {
        Handle(msg, *json);
    } catch (const JsonError& error) {
        Refuse(msg, error.what());
    }
}

void StepBase::Refuse(LOGIC_MSG msg, std::string_view reason) {
    LogicLog::LogError("{0} Refused {1}: {2}", Step(), msg, reason);
}

} // namespace Gostop
