/*
 * Gives the spot for the new-name effect, falling back to the name itself.
 */
#include "Game/InGame/hud/PlayerName.h"

REGISTER_COMPONENT(PlayerName);

Host::Vector3 PlayerName::PosName() const {
    return Host::WorldPosition(m_effectNameChangeTransform ? m_effectNameChangeTransform : this);
}
