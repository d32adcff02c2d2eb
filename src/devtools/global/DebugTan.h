// Keeps the list of arranged deals at hand across changes of scene.
#pragma once

#include "framework/Singleton.h"

class TanManager;

class DebugTan : public Vosk::SingletonMono<DebugTan> {
public:
    static void Show();

    TanManager* Manager = nullptr;

private:
    void OnCreateInstance() override;
};
