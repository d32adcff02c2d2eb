// The opening animation of a win or lose popup.
#pragma once

#include "host/ui/Animator.h"

class ResultPopupAnimation : public Host::Component {
    Q_OBJECT
    // Plays the flourish that some results get on top of the opening.
    SETTING(Host::Animator*, animator, nullptr)

public:
    std::function<void()> action;

    // The template calls this when the popup has arrived.
    Q_INVOKABLE void OnPopupAnimationFinish();

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
};
