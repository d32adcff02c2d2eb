/*
 * SetPopup stores what to show; OpenAnimation then draws the cards, brings the popup from the left
 * of the layer to its middle, waits, and takes it out on the right. The animation and the reward
 * picture are virtual, so a subclass can look and move differently with the same data. Clear can
 * cut the sequence short and leaves the popup hidden.
 */
#include "results/mission/MissionPopup.h"

#include "framework/assets/SpriteAtlasLoader.h"
#include "framework/log/Debug.h"
#include "framework/tween/QVATween.h"
#include "host/Clock.h"

using namespace Gostop;

REGISTER_COMPONENT(MissionPopup);

void MissionPopup::SetPopup(MISSION_TYPE type, MISSION_SUCCESS_TYPE successType, std::int64_t value,
                            std::vector<Card> cards) {
    SetReward(successType, value);
    SetMissionType(type, std::move(cards));
}

void MissionPopup::SetReward(MISSION_SUCCESS_TYPE successType, std::int64_t value) {
    // Another reward type is logged and leaves the reward picture as it was.
    if (successType != MISSION_SUCCESS_TYPE::MULTI)
        return Debug::LogError("개발되지 않은 미션 성공 보상 타입 {0}", successType);
    m_rewardImage->SetSprite(RewardSprite(value));
    m_rewardImage->setVisible(true);
}

Host::Sprite MissionPopup::RewardSprite(std::int64_t multiplier) const {
    return SpriteAtlasLoader::CommonNoti().GetSprite(fmt::format("txt_x{0}", multiplier));
}

void MissionPopup::SetMissionType(MISSION_TYPE type, std::vector<Card> cards) {
    m_missionType = type;
    m_missionCardList = std::move(cards);
}

int MissionPopup::ShownCardCount() const {
    // A mission of three with only two cards gives 0 rather than 2, so callers can index the card
    // list up to the result without a check of their own.
    const int count = m_missionType == MISSION_TYPE::THREE ? 3 : m_missionType == MISSION_TYPE::TWO ? 2 : 0;
    if (count == 0)
        Debug::LogError("개발되지 않은 미션 타입 {0}", m_missionType);
    else if (std::ssize(m_missionCardList) < count)
        Debug::LogError("[MissionPopup] missionCardList Error !!");
    else
        return count;
    return 0;
}

void MissionPopup::UpdateCardSprite() {
    const int count = ShownCardCount();
    std::string names;
    for (int i = 0; i < count; ++i) {
        m_cards[i]->SetSprite(fmt::format("card_{0}", ToNumber(m_missionCardList[i].Index)));
        names.append(m_missionCardList[i].ToKor()).append(",");
    }
    // A mission of two cards, or one that cannot be shown, hides the last card.
    m_cards.last()->setVisible(count == m_cards.size());
    Debug::LogVerb("[MissionPopup] missionCardList : <color=white>{0}</color> :{1}", m_missionType, names);
}

Host::Task<> MissionPopup::OpenAnimation() {
    setVisible(true);
    UpdateCardSprite();
    // A popup 400 wide in a layer 1000 wide goes from -700 through 0 to 700.
    Host::SetLocalPosition(this, {-OutsideX(), Host::LocalPosition(this).y(), 0});
    co_await SlideTo(0, m_openAnimationTime);
    co_await Host::Delay(m_openAnimationDelay);
    co_await SlideTo(OutsideX(), m_closeAnimationTime);
    setVisible(false);
}

Host::Task<> MissionPopup::SlideTo(float x, float seconds) {
    return QVATween::moveLocal(this, {x, Host::LocalPosition(this).y(), 0}, seconds)
        .SetEase(QVATween::EaseType::easeInOutQuad)
        .Finished();
}

void MissionPopup::Clear() {
    // Ending the tasks keeps the later steps from running, and cancelling the tween stops the
    // movement already under way.
    Tasks().End();
    QVATween::cancel(this);
    for (InGameSkin_Component* card : m_cards)
        card->SetSprite("card_51");
    m_rewardImage->setVisible(false);
    setVisible(false);
}
