// The base of the menu's settings. There is no confirming: each stores its value as soon as the player changes it.
#pragma once

#include "Game/Settings/ISetting.h"
#include "framework/store/SettingData.h"
#include "host/scene/Component.h"

class Setting_Toggle : public Host::Component, public ISetting {
    Q_OBJECT

public:
    // The player has changed the kind's toggles; which way does not matter, Save reads them.
    void OnToggleGroupChanged(bool on);

protected:
    static SettingData& Settings();

    // Tells whoever follows the setting, and writes it to the device.
    template <class T>
    static void Keep(SettingData::SettingValue<T>& setting, T value) {
        setting.SetValue(value);
        Settings().Save();
    }
};
