// One player's name, with the mark of the player who leads.
#pragma once

#include "host/scene/Component.h"
#include "host/scene/Transform.h"

class PlayerName : public Host::Component {
    Q_OBJECT
    LABEL(playerName)
    BINDING(QQuickItem*, sun)
    SETTING(QQuickItem*, effectNameChangeTransform, nullptr)

public:
    void SetName(std::string_view name) { m_playerName.SetText(name); }
    void SetSun(bool leads) { m_sun->setVisible(leads); }

    // Where in the world the effect of a new name plays.
    Host::Vector3 PosName() const;
};
