// Receivers that a template's animation calls when it has played to its end.
#pragma once

#include "host/scene/Component.h"

class BaseAnimationComplete : public Host::Component {
    Q_OBJECT

public:
    Q_INVOKABLE virtual void OnComplete() {}
};

// For the banner that announces the stake's multiplier; the room display listens.
class MultipleAnimationComplete : public BaseAnimationComplete {
    Q_OBJECT

public:
    void OnComplete() override;

Q_SIGNALS:
    void multipleAnimationCompleted();
};
