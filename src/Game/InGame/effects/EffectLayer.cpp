/*
 * Looks up the effect for a made type in a fixed table and has the controller play it on the
 * player's side. The task that comes back goes to FromLogic, which ties its gate to it.
 */
#include "Game/InGame/effects/EffectLayer.h"

#include "Game/InGame/bridge/FromLogic.h"

using Gostop::MADE_TYPE;

REGISTER_COMPONENT(EffectLayer);

namespace {

struct MadeEffect {
    MADE_TYPE made;
    InGameEffectType effect;
};

// A made type without a row here shows no effect.
constexpr MadeEffect kMadeEffects[] = {
    {MADE_TYPE::CAP_FIVE, InGameEffectType::Kwang5},
    {MADE_TYPE::CAP_FOUR, InGameEffectType::Kwang4},
    {MADE_TYPE::CAP_THREE, InGameEffectType::Kwang3},
    {MADE_TYPE::CAP_BE_THREE, InGameEffectType::KwangBi3},
    {MADE_TYPE::GODORI, InGameEffectType::Godori},
    {MADE_TYPE::HONGDAN, InGameEffectType::Hongdan},
    {MADE_TYPE::CHUNGDAN, InGameEffectType::Chungdan},
    {MADE_TYPE::CHODAN, InGameEffectType::Chodan},
    {MADE_TYPE::WARN_GODORI, InGameEffectType::WarningGodori},
    {MADE_TYPE::WARN_HONGDAN, InGameEffectType::WarningHongdan},
    {MADE_TYPE::WARN_CHUNGDAN, InGameEffectType::WarningChungdan},
    {MADE_TYPE::WARN_CHODAN, InGameEffectType::WarningChodan},
};

} // namespace

void EffectLayer::ShowAsync(Gostop::USER_PHASE user, MADE_TYPE madeType) {
    Debug::LogDebug("EffectLayer ShowAsync {} {}", user, madeType);
    // The match is exact, so a value that combines several types finds no row. FromLogic then gets
    // a task with nothing to wait for, and no sound starts either.
    const auto* found = std::ranges::find(kMadeEffects, madeType, &MadeEffect::made);
    FromLogic::Instance()->ShutGateDuring(found != std::end(kMadeEffects)
                                              ? m_effectController->ShowAsyncByFixedPosition(found->effect, user)
                                              : Host::Ready());
}
