#include "Game/Settings/toggles/SettingSwitch.h"

#include "Game/Data/GameData.h"
#include "Game/InGame/InGameScene.h"
#include "framework/sound/SoundManager.h"
#include "framework/toast/Toast.h"
#include "online/FirebaseManager.h"

REGISTER_COMPONENT(Setting_Toggle_BGM);
REGISTER_COMPONENT(Setting_Toggle_SFX);
REGISTER_COMPONENT(Setting_Toggle_Alarm);

void SettingSwitch::OnCreate() {
    // Saved first, so that turning the effects on is heard.
    m_changer->GetToggle().OnValueChanged(this, [this](bool isOn) {
        OnToggleGroupChanged(isOn);
        m_changer->OnChangedToggle(isOn);
    });
}

void Setting_Toggle_BGM::Save() {
    SoundManager::Instance()->SetBGMOn(IsOn());
    Keep(Settings().BGM, IsOn());
}

void Setting_Toggle_SFX::Save() {
    SoundManager::Instance()->SetSFXOn(IsOn());
    Keep(Settings().SFX, IsOn());
}

void Setting_Toggle_Alarm::Load() {
    Show(GameData::UserInfo().pushNotificationEnabled);
}

void Setting_Toggle_Alarm::Save() {
    // Of several quick taps only the last moves the topic and is confirmed; the earlier commits still finish.
    Tasks().End();
    CommitConsent();
}

Host::Task<> Setting_Toggle_Alarm::CommitConsent() {
    GameData::localPolicyTermsData().SynchPushNotificationEnabled(IsOn());
    if ((co_await InGameScene::Instance()->Commit("menu_alarm")).resolve == ResolveConflict::UseRemote)
        co_return;
    FirebaseManager::Instance()->NotifySetPushNotification();
    Toast::OpenPushNotication(GameData::UserInfo().pushNotificationEnabled);
}
