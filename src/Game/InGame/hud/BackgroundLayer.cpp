/*
 * Registers the layer as a component and adds no behaviour.
 */
#include "Game/InGame/hud/BackgroundLayer.h"

REGISTER_COMPONENT(BackgroundLayer);
