// Shows short notices that slide in at the top of the screen and leave by themselves, whatever the scene.
#pragma once

#include "framework/Singleton.h"

class ToastManager;

class Toast : public Vosk::SingletonMono<Toast> {
public:
    using Installer = std::function<Host::Task<>()>;

    // The text may hold tags.
    static void Open(const std::string& desc);
    // Confirms, with today's date, that the player has agreed to advertising messages or refused them.
    static void OpenPushNotication(bool isOn);
    // Stays until its button has installed the downloaded update.
    static void OpenUpdate(Installer install);
    // Shows nothing, in any build.
    static void DebugOpen(std::string_view /*desc*/) {}

    ToastManager* Manager = nullptr;

private:
    void OnCreateInstance() override;
};
