// Rolls a column upward one item at a time; the item that leaves at the top comes back at the bottom.
#pragma once

#include "host/scene/Component.h"

namespace Vosk::Utill {

class RollingContentUtill : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, content)
    // The distance of one roll.
    SETTING(float, itemWidth, 0)
    SETTING(float, moveTime, 1)
    SETTING(float, waitTime, 1)

public:
    Host::Task<> Rolling();
    void Reposition();

private:
    void OnStart() override { RollForEver(); }
    Host::Task<> RollForEver();
};

} // namespace Vosk::Utill
