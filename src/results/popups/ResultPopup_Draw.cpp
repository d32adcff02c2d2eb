#include "results/popups/ResultPopup_Draw.h"

#include "Game/Data/GameData.h"
#include "framework/assets/SpriteAtlasLoader.h"
#include "framework/util/MoneyString.h"

using namespace Vosk::Utill;

REGISTER_COMPONENT(ResultPopup_Draw);

Host::Task<bool> ResultPopup_Draw::Open() {
    const int stake = GameData::BotLevelData().GetBotLevel().Mpp;
    m_moneyPerpoint.SetText("점 " + MoneyString::getDivMoneyString(stake, 2, false, eSTRMONEY_TYPE::NONE));
    ShowNextMultiple();
    return ResultPopup::Open();
}

// The engine has counted this draw into the room before the popup opens, so the room holds the next game's figures.
void ResultPopup_Draw::ShowNextMultiple() {
    const int multiple = GameData::RoomData().SeriesMultiple();
    const Host::Sprite sprite = SpriteAtlasLoader::CommonUI().GetSprite(fmt::format("txt_x{0}", multiple));
    m_nextMultiple->setVisible(multiple > 1 && sprite);
    m_nextMultipleImage->SetSprite(sprite);
}
