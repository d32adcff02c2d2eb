// Sets up a game: who leads, fresh piles, the stakes, the mission and possibly an arranged deal.
#pragma once

#include "engine/steps/StepBase.h"

namespace Gostop {

class StepReady final : public StepBase {
public:
    using StepBase::StepBase;

    STEP Step() const override { return STEP::READY; }
    void OnEnter() override;

private:
    void Handle(LOGIC_MSG msg, const JsonDictionary& json) override;
    void Refuse(LOGIC_MSG msg, std::string_view reason) override;

    void OnGameInit(const JsonDictionary& json);
    void OnCardTan(const JsonDictionary& json);
    void OnGameStart();
    void SelectMission() const;

    bool m_isMissionOptionActivated = false; // the player has missions switched on
    bool m_isMissionCheck = false;           // one is due this game
};

} // namespace Gostop
