/*
 * Packs each decision into a small JSON body and hands it to the engine as text, under the message
 * id of the question it answers. Turn decisions name the player who made them; the answer to a
 * game result carries only the choice.
 */
#include "Game/InGame/bridge/AnsLogic.h"

#include "Game/InGame/bridge/GostopLogic.h"

using namespace Gostop;

namespace {

void Send(LOGIC_MSG msg, const JsonDictionary& body) {
    // Without an engine the answer is silently dropped.
    if (GostopLogic* logic = GostopLogic::Instance())
        logic->HouseAns(msg, body.ToString());
}

} // namespace

void AnsLogic::AnsFourCard(bool go, USER_PHASE userPhase) {
    Send(LOGIC_MSG::ANS_CARD_FOURCARD, {{"user_phase", EnumName(userPhase)}, {"go", go}});
}

void AnsLogic::AnsRaceGostop(bool go, USER_PHASE userPhase) {
    Send(LOGIC_MSG::ANS_RACE_GOSTOP, {{"go", go}, {"user_phase", EnumName(userPhase)}});
}

void AnsLogic::AnsCardGukjinMove(bool gukjinMove, USER_PHASE userPhase) {
    Send(LOGIC_MSG::ANS_CARD_GUKJIN_MOVE, {{"gukjin_move", gukjinMove}, {"user_phase", EnumName(userPhase)}});
}

void AnsLogic::AnsGameResult(std::string_view nextGame) {
    Send(LOGIC_MSG::ANS_GAME_RESULT, {{"result", nextGame}});
}
