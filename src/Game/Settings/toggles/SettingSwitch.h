// The settings that are one switch each: music, sound effects and push notifications.
#pragma once

#include "Game/Settings/toggles/SettingToggleOnOffChanger.h"
#include "Game/Settings/toggles/Setting_Toggle.h"

class SettingSwitch : public Setting_Toggle {
    Q_OBJECT
    BINDING(SettingToggleOnOffChanger*, changer)

protected:
    bool IsOn() const { return m_changer->GetToggle().IsOn(); }
    void Show(bool isOn) { m_changer->SetOnOffObj(isOn); }

private:
    void OnCreate() override;
};

class Setting_Toggle_BGM : public SettingSwitch {
    Q_OBJECT

public:
    void Load() override { Show(Settings().BGM.Value()); }
    void Save() override;
};

class Setting_Toggle_SFX : public SettingSwitch {
    Q_OBJECT

public:
    void Load() override { Show(Settings().SFX.Value()); }
    void Save() override;
};

// The consent to push notifications, which travels with the player record.
class Setting_Toggle_Alarm : public SettingSwitch {
    Q_OBJECT

public:
    void Load() override;
    void Save() override;

private:
    Host::Task<> CommitConsent();
};
