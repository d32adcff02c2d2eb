// An effect in two halves that can be awaited: show it, await Run, change what it is about, await Hide, hide it.
#pragma once

#include "host/ui/Animator.h"

class ResultEffect : public Host::Component {
    Q_OBJECT
    // It has a state for each of the two triggers.
    BINDING(Host::Animator*, animator)

public:
    static constexpr std::string_view RUN_TRIGGER = "run";
    static constexpr std::string_view HIDE_TRIGGER = "hide";

    // Each is done when its state has played to its end or has been left.
    Host::Task<bool> Run();
    Host::Task<bool> Hide();

    // Turns to the hiding half, and fails a pending Run with InGameLayerClearException.
    void Clear();

private:
    void OnDestroy() override;
    Host::Task<bool> Play(std::string_view trigger, Host::TaskSource<bool>& source);

    Host::TaskSource<bool> m_runTask;
    Host::TaskSource<bool> m_hideTask;
};
