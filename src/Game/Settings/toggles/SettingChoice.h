// The settings that are a row of toggles, of which exactly one is on.
#pragma once

#include "Game/Settings/toggles/SettingToggleOnOffChanger.h"
#include "Game/Settings/toggles/Setting_Toggle.h"

#include <array>

class SettingChoice : public Setting_Toggle {
    Q_OBJECT
    // In the order of the kind's values.
    BINDING_LIST(SettingToggleOnOffChanger, changers)

protected:
    static constexpr std::array kYesNo{true, false};

    template <class T, std::size_t kCount>
    void Show(const SettingData::SettingValue<T>& setting, const std::array<T, kCount>& values) {
        ShowChosen(std::ranges::find(values, setting.Value()) - values.begin());
    }

    template <class T, std::size_t kCount>
    void KeepChosen(SettingData::SettingValue<T>& setting, const std::array<T, kCount>& values) const {
        Keep(setting, values.at(m_chosen));
    }

    // For a setting that the game in progress does not follow.
    static void OpenNextGameToast();

private:
    void OnCreate() override;
    void ShowChosen(qsizetype chosen);
    void Choose(qsizetype chosen);
    void SetToggleInteractable(qsizetype chosen);

    qsizetype m_chosen = 0;
};

class Setting_Toggle_Speed : public SettingChoice {
    Q_OBJECT
    static constexpr std::array kSpeeds{GAME_SPEED::SLOW, GAME_SPEED::NORMAL, GAME_SPEED::FAST};

public:
    void Load() override { Show(Settings().Speed, kSpeeds); }
    void Save() override { KeepChosen(Settings().Speed, kSpeeds); }
};

class Setting_Toggle_Difficulty : public SettingChoice {
    Q_OBJECT
    static constexpr std::array kLevels{DIFFICULTY_LEVEL::Low, DIFFICULTY_LEVEL::Middle, DIFFICULTY_LEVEL::High};

public:
    void Load() override { Show(Settings().DifficultyLevel, kLevels); }
    void Save() override { KeepChosen(Settings().DifficultyLevel, kLevels); }
};

// Big cards, or small.
class Setting_Toggle_DeckSize : public SettingChoice {
    Q_OBJECT

public:
    void Load() override { Show(Settings().HandDeckSize, kYesNo); }
    void Save() override { KeepChosen(Settings().HandDeckSize, kYesNo); }
};

// The hand lined up from the left, or from the right.
class Setting_Toggle_DeckSort : public SettingChoice {
    Q_OBJECT

public:
    void Load() override { Show(Settings().HandDeckAlign, kYesNo); }
    void Save() override { KeepChosen(Settings().HandDeckAlign, kYesNo); }
};

class Setting_Toggle_Mission : public SettingChoice {
    Q_OBJECT

public:
    void Load() override { Show(Settings().Mission, kYesNo); }
    void Save() override;
};

// The floor laid straight, or scattered.
class Setting_Toggle_SubAlign : public SettingChoice {
    Q_OBJECT

public:
    void Load() override { Show(Settings().SubDeckAlign, kYesNo); }
    void Save() override;
};
