/*
 * Turns a player's figures into texts and pictures. The three marks share Show, which caps the
 * count, picks the picture and fires the animation on a rise.
 */
#include "Game/InGame/hud/PlayerMoneyScore.h"

#include "framework/assets/SpriteAtlasLoader.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/util/MoneyString.h"

REGISTER_COMPONENT(PlayerMoneyScore);

namespace {

constexpr std::int64_t kHighestScoreShown = 99;

} // namespace

void PlayerMoneyScore::OnStart() {
    SetDebugEnable(!ZPH_Environment::isRelease());
}

void PlayerMoneyScore::SetMoney(std::int64_t money) {
    m_money.SetText(money < 0 ? "" : Vosk::Utill::MoneyString::getDivMoneyString(money));
}

void PlayerMoneyScore::SetScore(std::int64_t score) {
    m_scoreText->setVisible(score > 0);
    // Needs at least one tag set on the label. A score of 120 is shown as 99.
    m_scoreTextTag->TagSetList.at(0).InputValue = std::to_string(std::min(score, kHighestScoreShown));
    m_scoreText.SetText(m_scoreTextTag->MakeTagString());
}

// Money stays as it is. Setting the marks to 0 also resets their remembered counts, so the next
// first one flashes again.
void PlayerMoneyScore::Clear() {
    SetScore(0);
    SetGo(0);
    SetBbuck(0);
    SetShake(0);
}

void PlayerMoneyScore::SetDebugEnable(bool enable) {
    m_debugScore->setVisible(enable);
    m_debugUserRaceData->setVisible(enable);
}

void PlayerMoneyScore::Show(Mark& mark, Host::Picture* image, std::int64_t count) {
    count = std::min(count, mark.cap);
    // For go, 0 gives "pgicon_go1_1" and 12, capped to 9, gives "pgicon_go2_9".
    image->SetSprite(SpriteAtlasLoader::CommonUI().GetSprite(
        count < 1 ? fmt::format("pgicon_{}1_1", mark.sprite) : fmt::format("pgicon_{}2_{}", mark.sprite, count)));
    if (count > std::exchange(mark.shown, count) && count >= 1)
        m_effectAnimator->SetTrigger(mark.trigger);
}
