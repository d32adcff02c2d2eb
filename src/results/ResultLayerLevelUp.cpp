// What the result layer plays before a game when one of the two has gone bankrupt.
#include "Game/Data/GameData.h"
#include "Game/InGame/dealer/DealerLayer.h"
#include "Game/InGame/effects/InGameSound.h"
#include "Game/InGame/hud/RoomInfoLayer.h"
#include "Game/InGame/hud/TopLayer.h"
#include "host/Clock.h"
#include "results/ResultLayer.h"

#include <QScopeGuard>

using Gostop::USER_PHASE;

namespace {

constexpr double kLevelUpEffectDelay = 0.1;

// The record is raised only after the show.
int NextLevel() {
    return GameData::UserInfo().Level() + 1;
}

// Shows the effect at that place in the world for as long as the result is kept.
[[nodiscard]] auto ShowAt(ResultEffect* effect, Host::Vector3 place) {
    Host::SetWorldPosition(effect, place);
    effect->setVisible(true);
    // The guard runs however the calling coroutine ends, also by an exception. The caller has to
    // keep it in a named variable, or the effect would be hidden at once. The guarded pointer
    // covers an effect destroyed in the meantime.
    return qScopeGuard([effect = QPointer(effect)] {
        if (effect)
            effect->setVisible(false);
    });
}

} // namespace

Host::Task<> ResultLayer::LevelUpEffect() {
    return ReportingClear("LevelUpEffect", PlayLevelUp());
}

Host::Task<> ResultLayer::PlayLevelUp() {
    InGameSound::Instance()->Play("LevelUp", USER_PHASE::MY);
    m_resultPopupLevelUp->SetAfterLevel(NextLevel());
    // The popup is opened first and its task kept, so that it runs alongside both effects. It is
    // awaited last, which means the level-up ends only when the effects and the popup are all
    // done.
    const Host::Task<bool> popup = m_resultPopupLevelUp->Open();
    co_await Host::WhenAll(PlayLevelUpEffect(), PlayEnemyNameChangeEffect());
    co_await popup;
}

Host::Task<> ResultLayer::PlayLevelUpEffect() {
    co_await Host::Delay(kLevelUpEffectDelay);
    const auto shown = ShowAt(m_effectLevelUp, TopLayer::Instance()->GetEffectLevelUpPos());
    co_await m_effectLevelUp->Run();
    // The level changes between the two halves of the effect. A player whose record says 4 sees 5
    // here, while the record still says 4.
    TopLayer::Instance()->SetLevel(NextLevel());
    co_await m_effectLevelUp->Hide();
}

Host::Task<> ResultLayer::PlayEnemyNameChangeEffect() {
    // Taken by value, so the name, money and stake shown after the wait all belong to the same
    // level, the one the player is about to reach.
    const BotLevelData::BotLevel next = GameData::BotLevelData().GetBotLevel(NextLevel());
    const DealerUI& panels = DealerLayer::Instance()->UI();
    const auto shown = ShowAt(m_effectEnemyNameChange, panels.Name(USER_PHASE::OTHER).PosName());
    co_await m_effectEnemyNameChange->Run();
    // The opponent's panel and the room's stake change together, after Run and before Hide.
    panels.Name(USER_PHASE::OTHER).SetName(next.Name);
    panels.MoneyScore(USER_PHASE::OTHER).SetMoney(next.Money);
    RoomInfoLayer::Instance()->ShowStake(next.Mpp);
    co_await m_effectEnemyNameChange->Hide();
}

Host::Task<bool> ResultLayer::OpenRevivePopup() {
    return ReportingClear("OpenRevivePopup", m_resultPopupRevive->Open());
}

Host::Task<bool> ResultLayer::OpenReviveSuccessPopup() {
    return ReportingClear("OpenReviveSuccessPopup", m_resultPopupReviveSuccess->Open());
}
