/*
 * Keeps a toggle and its two pictures in step: a tap goes from OnChangedToggle through Process to
 * SetOnOffObj, then to PlayAnimation.
 */
#include "Game/Settings/toggles/SettingToggleOnOffChanger.h"

#include "framework/sound/GlobalSoundList.h"

REGISTER_COMPONENT(SettingToggleOnOffChanger);

void SettingToggleOnOffChanger::SetOnOffObj(bool isOn) {
    m_toggle->SetIsOnWithoutNotify(isOn);
    m_onObj->setVisible(isOn);
    m_offObj->setVisible(!isOn);
}

void SettingToggleOnOffChanger::OnChangedToggle(bool isOn) {
    GlobalSoundList::PlayButtonSound();
    Process(isOn);
}

void SettingToggleOnOffChanger::Process(bool isOn) {
    SetOnOffObj(isOn);
    PlayAnimation(isOn);
}

void SettingToggleOnOffChanger::PlayAnimation(bool isOn) {
    // Turning off has no animation, and the animator is optional.
    if (isOn && m_animatorObj)
        m_animatorObj->SetTrigger(ANIMATION_TRIGGER);
}
