// The mission's panel, docked at the right edge of the floor. It marks who has captured which card, and the outcome.
#pragma once

#include "host/ui/Animator.h"
#include "results/mission/MissionPopup.h"

// The two marks of one card.
class MissionPopupCardEffect : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, myGet)
    BINDING(QQuickItem*, otherGet)

public:
    // NONE shows neither.
    void ShowCaptor(Gostop::USER_PHASE captor);
};

class MissionMiniPopup : public MissionPopup {
    Q_OBJECT
    BINDING_LIST(MissionPopupCardEffect, cardEffects)
    BINDING(Host::Animator*, missionEffectAnimator)
    // The panel keeps to its height.
    BINDING(QQuickItem*, pivotTransform)
    SETTING(float, openAnimationYOffset, -150)
    SETTING(float, openAnimationXOffset, 10)

public:
    Host::Task<> OpenAnimation() override;
    Host::Task<> CloseAnimation();
    void Clear() override;

    void ShowMissionSuccess(Gostop::USER_PHASE user);
    // Done when the panel has begun to leave.
    Host::Task<> ShowMissionFail();
    void Reposition();

private:
    void OnCreate() override;

    Host::Sprite RewardSprite(std::int64_t multiplier) const override;
    void SetMissionType(Gostop::MISSION_TYPE type, std::vector<Gostop::Card> cards) override;
    void UpdateCard();
    void HideCaptureMarks();

    float DockedX() const { return OutsideX() - static_cast<float>(width()) - m_openAnimationXOffset; }
    void PlaceAt(float x);

    bool m_isTweening = false;
};
