// Shuffles and deals. It stays current only while a player who was dealt four of a month decides whether to play on.
#pragma once

#include "engine/steps/StepBase.h"

namespace Gostop {

class StepShuffle final : public StepBase {
public:
    using StepBase::StepBase;

    STEP Step() const override { return STEP::SHUFFLE; }
    void OnEnter() override;

private:
    void Handle(LOGIC_MSG msg, const JsonDictionary& json) override;
    void CheckFourCard();
};

} // namespace Gostop
