// Makes the button that it sits in click: `Button { QuickButtonSound {} }`.
#pragma once

#include "host/scene/Component.h"

class QuickButtonSound : public Host::Component {
    Q_OBJECT

protected:
    void OnCreate() override;
};
