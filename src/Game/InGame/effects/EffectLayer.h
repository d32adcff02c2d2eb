// The table's layer of effects. It also turns the engine's word of a combination into the effect for it.
#pragma once

#include "Game/InGame/InGameLayer.h"
#include "Game/InGame/effects/InGameEffectController.h"

class EffectLayer : public InGameLayer<EffectLayer> {
    Q_OBJECT
    BINDING(InGameEffectController*, effectController)

public:
    InGameEffectController& EffectController() const { return *m_effectController; }

    // Holds the engine's messages back while the effect plays. Anything but a single made type shows nothing.
    void ShowAsync(Gostop::USER_PHASE user, Gostop::MADE_TYPE madeType);

    void Clear() override { m_effectController->Clear(); }

private:
    void OnCreate() override { m_effectController->Load(); }
};
