// An overlay of what a frame costs: its draw calls, its time and the memory in use. It keeps frames running.
#pragma once

#include "host/scene/Component.h"

class ProfilingDebugMenu : public Host::Component {
    Q_OBJECT
    LABEL(statsText)

private:
    void OnCreate() override { SetUpdating(true); }
    void OnUpdate(float seconds) override;

    // The smoothed seconds of a frame.
    float m_deltaTime = 0;
};
