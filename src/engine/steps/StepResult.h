// Scores and settles a finished game, then asks how the series goes on.
#pragma once

#include "engine/steps/StepBase.h"

namespace Gostop {

class StepResult final : public StepBase {
public:
    using StepBase::StepBase;

    STEP Step() const override { return STEP::RESULT; }
    void OnEnter() override;

private:
    void Handle(LOGIC_MSG msg, const JsonDictionary& json) override;
    void CalcFinalScore() const;
    void ApplyNextGameOption(std::string_view option);

    USER_PHASE m_winner = USER_PHASE::NONE;
    Winnings m_winnings;
};

} // namespace Gostop
