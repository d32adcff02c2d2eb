// The debug actions that try out the cloud save: a faked win, a merge into another account, and a conflict.
#pragma once

#include "devtools/bridge/DebugMenuMono.h"

class FirebaseDebug : public Vosk::DebugMenuMono {
    Q_OBJECT

public:
    Buttons GetMethodEnumerator() override;
};
