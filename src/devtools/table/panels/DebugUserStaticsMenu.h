// A panel with the player's statistics as they were when it opened.
#pragma once

#include "host/scene/Component.h"

class DebugUserStaticsMenu : public Host::Component {
    Q_OBJECT
    SHOWN(QStringList, lines)

public:
    void Open();
    void Close() { setVisible(false); }

private:
    void UpdateUserStatics();
};
