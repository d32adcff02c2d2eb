// The simulator's control panel: who plays, how many games and how fast.
#pragma once

#include "devtools/controls/Dropdown.h"
#include "devtools/simulator/BotRun.h"

class BotCheatController : public Host::Component {
    Q_OBJECT
    BINDING(QQuickItem*, startGroup)
    LABEL(myLevel)
    LABEL(otherlevel)
    LABEL(myStrategy)
    LABEL(otherStrategy)
    LABEL(loopCount)
    // The position of a shipped deal. It is for the table's own games; the simulator's are shuffled.
    LABEL(seed)
    BINDING(Dropdown*, handDelayDropdown)
    BINDING(Dropdown*, cardDelayDropdown)

public:
    void SetEnable(bool enable) { m_startGroup->setVisible(enable); }
    bool GetEnable() const { return m_startGroup->isVisible(); }

    Q_INVOKABLE void ClickFullAutoPlay();
    Q_INVOKABLE void ClickConsolePlay();

private:
    void OnCreate() override;

    void SetAutoPlay();
};
