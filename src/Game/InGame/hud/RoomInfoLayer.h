// The stake: what a point is worth, and the banner that opens a game played for a multiple of it.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "framework/widgets/BaseAnimationComplete.h"
#include "host/ui/Animator.h"
#include "host/ui/Picture.h"

class RoomData;

class RoomInfoLayer : public InGameLayer<RoomInfoLayer> {
    Q_OBJECT
    LABEL(moneyPerPointText)
    BINDING(Host::Animator*, multipleAnimator)
    BINDING(Host::Picture*, multipleImage)
    BINDING(Host::Picture*, multipleEffectImage)
    BINDING(MultipleAnimationComplete*, multipleComplete)
    LABEL(debugTurnPhaseText)
    LABEL(debugTanInfoText)
    LABEL(debugTanEventStageText)

public:
    void Clear() override;

    // Until the engine tells the room's stake, as when a level-up has brought the next opponent.
    void ShowStake(std::int64_t moneyPerPoint);

    // Done at once in a game for the plain stake.
    Host::Task<> PlayMultipleAnimation();

    // Hooks for what a developer wants to see of the deal; nothing is shown at present.
    void UpdateDebugTanInfoText() {}
    void ClearDebugInfo() {}

    void SetDebugEventStageText(std::string_view text) { m_debugTanEventStageText.SetText(text); }
    void SetDebugEnable(bool enable);

private:
    void OnStart() override;
    void Show(const RoomData& room);
    void OnCompleteMultipleAnimation();

    Host::TaskSource<> m_multipleTcs;
};
