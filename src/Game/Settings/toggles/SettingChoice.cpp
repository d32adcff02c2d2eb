/*
 * Makes a row of toggles act as one choice, held as an index in m_chosen. Load turns the stored
 * value into that index and Save turns it back, so the toggles must stand in the order of the
 * kind's values.
 */
#include "Game/Settings/toggles/SettingChoice.h"

#include "framework/toast/Toast.h"

REGISTER_COMPONENT(Setting_Toggle_Speed);
REGISTER_COMPONENT(Setting_Toggle_Difficulty);
REGISTER_COMPONENT(Setting_Toggle_DeckSize);
REGISTER_COMPONENT(Setting_Toggle_DeckSort);
REGISTER_COMPONENT(Setting_Toggle_Mission);
REGISTER_COMPONENT(Setting_Toggle_SubAlign);

namespace {

constexpr const char* TOAST_MESSAGE_FORMAT = "변경 된 기능은\n다음 판부터 적용됩니다.";

} // namespace

void SettingChoice::OnCreate() {
    for (qsizetype index = 0; index < m_changers.size(); ++index)
        m_changers[index]->GetToggle().OnValueChanged(this, [this, index](bool isOn) {
            // A tap on the choice already made switches nothing off: it stays chosen, silently.
            if (isOn)
                Choose(index);
            else
                m_changers[index]->GetToggle().SetIsOnWithoutNotify(true);
        });
}

void SettingChoice::ShowChosen(qsizetype chosen) {
    // A stored value that is not among the kind's values arrives as their count, so it matches
    // none of them, and KeepChosen would throw until a choice is made.
    m_chosen = chosen;
    for (qsizetype index = 0; index < m_changers.size(); ++index)
        m_changers[index]->SetOnOffObj(index == chosen);
}

void SettingChoice::Choose(qsizetype chosen) {
    // The index must be set before OnToggleGroupChanged, because saving reads it from m_chosen.
    ShowChosen(chosen);
    SetToggleInteractable(chosen);
    m_changers[chosen]->OnChangedToggle(true);
    OnToggleGroupChanged(true);
}

// The chosen toggle is locked, so that the row acts as one choice.
void SettingChoice::SetToggleInteractable(qsizetype chosen) {
    for (qsizetype index = 0; index < m_changers.size(); ++index)
        m_changers[index]->GetToggle().SetInteractable(index != chosen);
}

void SettingChoice::OpenNextGameToast() {
    Toast::Open(TOAST_MESSAGE_FORMAT);
}

void Setting_Toggle_Mission::Save() {
    // In kYesNo the first toggle stands for true, so choosing index 1 stores false.
    KeepChosen(Settings().Mission, kYesNo);
    OpenNextGameToast();
}

void Setting_Toggle_SubAlign::Save() {
    KeepChosen(Settings().SubDeckAlign, kYesNo);
    OpenNextGameToast();
}
