// A panel for the speed of all card moves. Its value holds until the player's own setting is applied again.
#pragma once

#include "host/scene/Component.h"

class CardConstMenu : public Host::Component {
    Q_OBJECT
    LABEL(speedText)

public:
    void Open();
    Q_INVOKABLE void Close() { Clear(); }
    void Clear() { setVisible(false); }

    Q_INVOKABLE void SetSpeed(float value);
    // Stops at 0.
    Q_INVOKABLE void ChangeSpeed(float delta);

private:
    void SetSpeedText(float value);
};
