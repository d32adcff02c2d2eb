/*
 * Turns each call from the table into one message for the rules engine: a LOGIC_MSG and a JSON
 * body, which Send hands over as text. Enum values travel as their names, not as numbers. No call
 * here gives back a result or tells whether the message went out.
 */
#include "Game/InGame/bridge/ReqLogic.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/bridge/FromLogic.h"
#include "Game/InGame/bridge/GostopLogic.h"

using namespace Gostop;

namespace {

// Without a GostopLogic instance the request is dropped silently. A request without values sends
// an empty dictionary.
void Send(LOGIC_MSG msg, const JsonDictionary& body = {}) {
    if (GostopLogic* logic = GostopLogic::Instance())
        logic->HouseReq(msg, body.ToString());
}

} // namespace

// Balances, level and settings are read at the moment of the call, so they must be up to date
// before it.
void ReqLogic::ReqGameInit(bool isMissionCheck) {
    const RemoteUserInfo& user = GameData::UserInfo();
    Send(LOGIC_MSG::REQ_GAME_INIT, {{"my_level", user.Level()},
                                    {"my_money", user.Money()},
                                    {"other_money", user.OtherMoney()},
                                    {"money_per_point", GameData::BotLevelData().GetBotLevel().Mpp},
                                    {"mission_data", GameData::MissionData().ToJson()},
                                    {"is_mission_option_activated", GameData::SettingData().Mission.Value()},
                                    {"is_mission_check", isMissionCheck}});
}

void ReqLogic::ReqGameStart() {
    Send(LOGIC_MSG::REQ_GAME_START);
}

void ReqLogic::ReqCardSelect(CARD_INDEX cardIndex, USER_PHASE userPhase) {
    Send(LOGIC_MSG::REQ_CARD_SELECT, {{"card_index", EnumName(cardIndex)}, {"user_phase", EnumName(userPhase)}});
}

void ReqLogic::ReqCardChoice(CARD_INDEX cardIndexDeal, CARD_INDEX cardIndexReverse, USER_PHASE userPhase) {
    Send(LOGIC_MSG::REQ_CARD_CHOICE, {{"card_index_deal", EnumName(cardIndexDeal)},
                                      {"card_index_reverse", EnumName(cardIndexReverse)},
                                      {"user_phase", EnumName(userPhase)}});
}

void ReqLogic::ReqCardShake(bool shake, USER_PHASE userPhase) {
    Send(LOGIC_MSG::REQ_CARD_SHAKE, {{"shake", shake}, {"user_phase", EnumName(userPhase)}});
}

void ReqLogic::ReqNewGame() {
    if (FromLogic* fromLogic = FromLogic::Instance())
        fromLogic->AbandonGame();
    // Sent only after AbandonGame, which drops the waiting messages: in the other order, those
    // that this request causes could go with them.
    Send(LOGIC_MSG::REQ_NEW_GAME);
}

void ReqLogic::ReqCardTan(const JsonList& tanList) {
    Send(LOGIC_MSG::REQ_CARD_TAN, {{"card_list", tanList}});
}
