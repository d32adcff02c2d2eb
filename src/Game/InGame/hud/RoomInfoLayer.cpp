#include "Game/InGame/hud/RoomInfoLayer.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/hud/CommonUISprite.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/util/MoneyString.h"

REGISTER_COMPONENT(RoomInfoLayer);

void RoomInfoLayer::OnStart() {
    GameData::RoomData().OnValueChanged(this, &RoomInfoLayer::Show);
    m_debugTurnPhaseText->setVisible(!ZPH_Environment::isRelease());
}

void RoomInfoLayer::Show(const RoomData& room) {
    m_moneyPerPointText.SetText("점 " + Vosk::Utill::MoneyString::getDivMoneyString(room.MoneyPerPoint, 2, false));
    if (!ZPH_Environment::isRelease())
        m_debugTurnPhaseText.SetText(fmt::format("{0} 턴 {1} 순서", room.RaceData.TurnCount, room.UserPhase()));
}

void RoomInfoLayer::Clear() {
    Tasks().End();
    m_multipleAnimator->setVisible(false);
}

Host::Task<> RoomInfoLayer::PlayMultipleAnimation() {
    const int multiple = 1 << (GameData::RoomData().DrawGameCount + GameData::RoomData().NextGameCount);
    if (multiple == 1)
        co_return;
    m_multipleImage->SetSprite(CommonUISprite(fmt::format("txt_x{0}", multiple)));
    m_multipleEffectImage->SetSprite(CommonUISprite(fmt::format("txt_effect_x{0}", multiple)));
    m_multipleAnimator->setVisible(true);
    co_await m_multipleAnimator->SetTrigger(fmt::format("WinX{0}", std::min(multiple, 8)));
    m_multipleAnimator->setVisible(false);
}

void RoomInfoLayer::SetDebugEnable(bool enable) {
    for (QQuickItem* label : {m_debugTurnPhaseText, m_debugTanInfoText, m_debugTanEventStageText})
        label->setVisible(enable);
}
