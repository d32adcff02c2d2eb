// The base of a scene's controller: passes the back key on, and forgets its owners when the scene goes.
#pragma once

#include "host/scene/Component.h"

class BaseScene : public Host::Component {
    Q_OBJECT

public:
    BaseScene();

protected:
    // An override calls this first.
    void OnDestroy() override;
};
