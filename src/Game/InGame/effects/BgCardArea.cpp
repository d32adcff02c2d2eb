/*
 * Registers the layer as a component; it has no other code here.
 */
#include "Game/InGame/effects/BgCardArea.h"

REGISTER_COMPONENT(BgCardArea);
