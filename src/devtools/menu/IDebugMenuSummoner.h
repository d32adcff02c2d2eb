// A way for the user to ask for the debug menu. The menu listens to those that are its direct children.
#pragma once

#include "host/scene/Component.h"

namespace MIREL::DebugMenu {

class IDebugMenuSummoner : public Host::Component {
    Q_OBJECT

Q_SIGNALS:
    void OnSummonRequested();
};

} // namespace MIREL::DebugMenu
