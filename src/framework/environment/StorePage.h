// The game's page in the store, where the player updates or reviews it.
#pragma once

#include "framework/environment/ProjectSetting.h"
#include "host/App.h"

inline void OpenStorePage() {
    Host::App::Instance().OpenUrl(Vosk::ProjectSetting::Instance().StoreLinks().updateURL);
}
