// The felt that the game is played on.
#pragma once

#include "Game/InGame/InGameLayer.h"

class BackgroundLayer : public InGameLayer<BackgroundLayer> {
    Q_OBJECT
};
