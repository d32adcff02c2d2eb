// The player's alarm switch. It is stored like the other settings, but SettingData does not hold it.
#pragma once

#include "framework/store/SettingData.h"

class SV_Alarm : public SettingData::SettingValue<bool> {
public:
    SV_Alarm() : SettingValue(UserDefault::eKEY_BOOL::ALARM_ON, true) { Load(); }
};
