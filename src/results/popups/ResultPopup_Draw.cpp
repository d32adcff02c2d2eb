#include "results/popups/ResultPopup_Draw.h"

#include "Game/Data/GameData.h"
#include "framework/util/MoneyString.h"

using namespace Vosk::Utill;

REGISTER_COMPONENT(ResultPopup_Draw);

Host::Task<bool> ResultPopup_Draw::Open() {
    const int stake = GameData::BotLevelData().GetBotLevel().Mpp;
    m_moneyPerpoint.SetText("점 " + MoneyString::getDivMoneyString(stake, 2, false, eSTRMONEY_TYPE::NONE));
    return ResultPopup::Open();
}
