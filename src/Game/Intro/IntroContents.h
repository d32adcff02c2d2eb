// What the boot screen shows: the version, and either the progress bar or the login panel.
#pragma once

#include "Game/Intro/IntroState.h"
#include "host/scene/Component.h"

class IntroContents : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, login)
    BINDING(QQuickItem*, progress)
    // From 0 to 1.
    SHOWN(float, progressShare)
    LABEL(progressText)
    LABEL(versionText)

public:
    // Also brings the bar back in place of the login panel.
    void SetState(STATE_INTRO state);
    void ShowLogin(bool show);

private:
    void OnCreate() override;
};
