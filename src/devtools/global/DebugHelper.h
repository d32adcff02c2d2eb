// The global debug object, with the debug actions that are on offer in every scene.
#pragma once

#include "devtools/bridge/DebugMenuMono.h"

class DebugHelper : public Vosk::DebugMenuMono {
    Q_OBJECT

public:
    // Gives the one instance, having made it if there was none.
    static DebugHelper* Init();

    Buttons GetMethodEnumerator() override;
};
