/*
 * Slides the panel between its dock and the right of the layer, marks and tints captured cards,
 * and plays the outcome. MissionPopup holds the cards and does the slide, while this class
 * supplies the positions, the marks and its own reward picture. m_isTweening is set for the length
 * of a slide, so that a moving pivot does not place the panel meanwhile.
 */
#include "results/mission/MissionMiniPopup.h"

#include "Game/InGame/effects/InGameSound.h"
#include "framework/assets/SpriteAtlasLoader.h"
#include "framework/log/Debug.h"
#include "host/Clock.h"
#include "host/scene/Transform.h"

using namespace Gostop;

REGISTER_COMPONENT(MissionMiniPopup);
REGISTER_COMPONENT(MissionPopupCardEffect);

namespace {

constexpr QColor kCapturedColor{0x64, 0x64, 0x64};

} // namespace

void MissionPopupCardEffect::ShowCaptor(USER_PHASE captor) {
    m_myGet->setVisible(captor == USER_PHASE::MY);
    m_otherGet->setVisible(captor == USER_PHASE::OTHER);
}

void MissionMiniPopup::OnCreate() {
    // Queued, so that a resized window has laid out everything before the panel follows.
    const auto follow = [this] {
        // Placing the panel in mid-slide would make it jump to the dock. OpenAnimation calls
        // Reposition at its end, which catches up with a pivot that has moved in the meantime.
        if (isVisible() && !m_isTweening)
            Reposition();
    };
    connect(m_pivotTransform, &QQuickItem::yChanged, this, follow, Qt::QueuedConnection);
}

void MissionMiniPopup::Reposition() {
    PlaceAt(DockedX());
    Debug::LogVerb("MissionMiniPopup Reposition : {0} {1}", x(), y());
}

void MissionMiniPopup::PlaceAt(float x) {
    // The pivot need not share the panel's parent, so its height goes through world coordinates.
    // An anchor of 400 with the default offset of -150 puts the panel at 250.
    const float anchor = Host::ToLocal(parentItem(), Host::WorldPosition(m_pivotTransform)).y();
    Host::SetLocalPosition(this, {x, anchor + m_openAnimationYOffset, 0});
}

Host::Task<> MissionMiniPopup::OpenAnimation() {
    setVisible(true);
    UpdateCardSprite();
    // In a layer 1000 wide, a panel 200 wide starts at (200 + 1000) / 2 = 600 and, with the
    // default offset, docks at 600 - 200 - 10 = 390.
    PlaceAt(OutsideX());
    m_isTweening = true;
    co_await SlideTo(DockedX(), m_openAnimationTime);
    m_isTweening = false;
    Reposition();
}

Host::Task<> MissionMiniPopup::CloseAnimation() {
    m_isTweening = true;
    co_await SlideTo(OutsideX(), m_closeAnimationTime);
    m_isTweening = false;
    setVisible(false);
}

Host::Sprite MissionMiniPopup::RewardSprite(std::int64_t multiplier) const {
    return SpriteAtlasLoader::CommonUI().GetSprite(fmt::format("txt_mission_x{0}", multiplier));
}

void MissionMiniPopup::SetMissionType(MISSION_TYPE type, std::vector<Card> cards) {
    MissionPopup::SetMissionType(type, std::move(cards));
    UpdateCard();
}

void MissionMiniPopup::UpdateCard() {
    for (int i = 0, count = ShownCardCount(); i < count; ++i) {
        const USER_PHASE captor = CaptorOf(m_missionCardList[i].DeckIndex);
        m_cardEffects[i]->ShowCaptor(captor);
        m_cards[i]->SetColor(captor == USER_PHASE::NONE ? Qt::white : kCapturedColor);
    }
}

void MissionMiniPopup::HideCaptureMarks() {
    for (MissionPopupCardEffect* marks : m_cardEffects)
        marks->ShowCaptor(USER_PHASE::NONE);
}

void MissionMiniPopup::ShowMissionSuccess(USER_PHASE user) {
    HideCaptureMarks();
    m_missionEffectAnimator->SetTrigger(user == USER_PHASE::MY ? "SuccessMy" : "SuccessOther");
}

Host::Task<> MissionMiniPopup::ShowMissionFail() {
    InGameSound::Instance()->Play("Mission_Fail");
    HideCaptureMarks();
    co_await m_missionEffectAnimator->SetTrigger("Fail");
    // Not awaited: this task ends after one more frame, and its caller goes on while the panel
    // still slides out.
    CloseAnimation();
    co_await Host::NextFrame();
}

void MissionMiniPopup::Clear() {
    MissionPopup::Clear();
    // A slide that was cut short cannot reset the flag itself; left set, it would keep the panel
    // from following its pivot.
    m_isTweening = false;
    for (InGameSkin_Component* card : m_cards)
        card->SetColor(Qt::white);
    HideCaptureMarks();
    m_missionEffectAnimator->SetTrigger("None");
}
