// The banner that announces a mission: its cards and its reward cross the screen once.
#pragma once

#include "Game/InGame/skins/InGameSkin_Component.h"
#include "engine/Card.h"

#include <vector>

class MissionPopup : public Host::Component {
    Q_OBJECT

public:
    void SetPopup(Gostop::MISSION_TYPE type, Gostop::MISSION_SUCCESS_TYPE successType, std::int64_t value,
                  std::vector<Gostop::Card> cards);
    virtual Host::Task<> OpenAnimation();
    // Also stops a slide.
    virtual void Clear();

protected:
    BINDING(QQuickItem*, missionLayerRect)
    // Three; the last shows only for a mission of three cards.
    BINDING_LIST(InGameSkin_Component, cards)
    BINDING(Host::Picture*, rewardImage)
    SETTING(float, openAnimationTime, 0.3F)
    SETTING(float, openAnimationDelay, 1)
    SETTING(float, closeAnimationTime, 0.3F)

    virtual Host::Sprite RewardSprite(std::int64_t multiplier) const;
    virtual void SetMissionType(Gostop::MISSION_TYPE type, std::vector<Gostop::Card> cards);

    void UpdateCardSprite();
    // How many cards the mission shows; 0, and logged, when it cannot be shown.
    int ShownCardCount() const;

    // Where the popup has just left the layer on the right.
    float OutsideX() const { return static_cast<float>(width() + m_missionLayerRect->width()) / 2; }
    Host::Task<> SlideTo(float x, float seconds);

    // With the pile that each lies in.
    std::vector<Gostop::Card> m_missionCardList;

private:
    void SetReward(Gostop::MISSION_SUCCESS_TYPE successType, std::int64_t value);

    Gostop::MISSION_TYPE m_missionType = Gostop::MISSION_TYPE::NONE;
};
