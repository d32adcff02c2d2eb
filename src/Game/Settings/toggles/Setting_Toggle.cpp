/*
 * Answers a toggle change by calling the concrete setting's Save.
 */
#include "Game/Settings/toggles/Setting_Toggle.h"

#include "Game/Data/GameData.h"

SettingData& Setting_Toggle::Settings() {
    return GameData::SettingData();
}

void Setting_Toggle::OnToggleGroupChanged(bool) {
    Save();
}
