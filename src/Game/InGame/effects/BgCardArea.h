// The layer between the felt and the cards. It only decorates, so a new game finds nothing to set up or to clear.
#pragma once

#include "Game/InGame/InGameLayer.h"

class BgCardArea : public InGameLayer<BgCardArea> {
    Q_OBJECT
    BINDING(QQuickItem*, normalEffect)

public:
    void Initalize() {}
};
