// The developer's panel on the boot screen. A non-release boot stops after its last step, and this is the way on.
#pragma once

#include "host/ui/Button.h"

class IntroDebug : public Host::Component {
    Q_OBJECT
    BINDING(Host::Button*, inGameButton)

public:
    static void GotoIngame();
    void SetLoginStatus(bool isLogin);

private:
    void OnCreate() override;
};
