#include "Game/Bot/BalanceTanManager.h"

#include "Game/Bot/BotPanDefine.h"
#include "Game/Data/GameData.h"

BalanceTanManager::Choice BalanceTanManager::GetBalanceTan(bool cheatPlay, int, Gostop::USER_PHASE) {
    const Tan& picked = GameData::Tan();
    const bool isPicked = !cheatPlay && picked.SelectTanIndex != -1;
    BotPanDefine::Instance().tanType = isPicked ? BOT_TAN_TYPE::QA_CheatTan : BOT_TAN_TYPE::Random;
    if (!isPicked)
        return {};
    const TanData& deal = picked.TanList.at(picked.SelectTanIndex);
    return {deal.GetJsonDictionary(), deal.Name};
}
