/*
 * Keeps the stake label in step with the room data and plays the banner for a multiplied game.
 * PlayMultipleAnimation starts the animator and hands out a task from m_multipleTcs. The
 * animation's own signal completes that task through OnCompleteMultipleAnimation, while Clear ends
 * it and hides the banner.
 */
#include "Game/InGame/hud/RoomInfoLayer.h"

#include "Game/Data/GameData.h"
#include "framework/assets/SpriteAtlasLoader.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/util/MoneyString.h"

REGISTER_COMPONENT(RoomInfoLayer);

void RoomInfoLayer::OnStart() {
    connect(m_multipleComplete, &MultipleAnimationComplete::multipleAnimationCompleted, this,
            &RoomInfoLayer::OnCompleteMultipleAnimation);
    GameData::RoomData().OnValueChanged(this, &RoomInfoLayer::Show);
    // Show skips this label's text on the same condition, so a release build neither shows nor
    // fills it.
    m_debugTurnPhaseText->setVisible(!ZPH_Environment::isRelease());
}

void RoomInfoLayer::Show(const RoomData& room) {
    ShowStake(room.MoneyPerPoint);
    if (!ZPH_Environment::isRelease())
        m_debugTurnPhaseText.SetText(fmt::format("{0} 턴 {1} 순서", room.RaceData.TurnCount, room.UserPhase()));
}

void RoomInfoLayer::ShowStake(std::int64_t moneyPerPoint) {
    m_moneyPerPointText.SetText("점 " + Vosk::Utill::MoneyString::getDivMoneyString(moneyPerPoint, 2, false));
}

void RoomInfoLayer::Clear() {
    m_multipleTcs.End();
    m_multipleAnimator->setVisible(false);
}

Host::Task<> RoomInfoLayer::PlayMultipleAnimation() {
    const int multiple = GameData::RoomData().SeriesMultiple();
    if (multiple == 1)
        return Host::Ready();
    m_multipleImage->SetSprite(SpriteAtlasLoader::CommonUI().GetSprite(fmt::format("txt_x{0}", multiple)));
    m_multipleEffectImage->SetSprite(SpriteAtlasLoader::CommonUI().GetSprite(fmt::format("txt_effect_x{0}", multiple)));
    m_multipleAnimator->setVisible(true);
    // The sprites use the real multiple but the triggers stop at 8: a multiple of 16 loads txt_x16
    // and fires WinX8.
    m_multipleAnimator->SetTrigger(fmt::format("WinX{0}", std::min(multiple, 8)));
    // Each run gets a fresh source, so its task is not one that an earlier run has already
    // completed.
    m_multipleTcs = {};
    return m_multipleTcs.GetTask();
}

void RoomInfoLayer::OnCompleteMultipleAnimation() {
    m_multipleTcs.Complete();
}

void RoomInfoLayer::SetDebugEnable(bool enable) {
    for (QQuickItem* label : {m_debugTurnPhaseText, m_debugTanInfoText, m_debugTanEventStageText})
        label->setVisible(enable);
}
