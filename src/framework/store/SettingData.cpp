/*
 * Moves the settings between memory and the local store. Each SettingValue loads and saves itself
 * under its own key, and ForEach applies one action to all of them, whatever their types. Load
 * also passes the two sound switches to the SoundManager; Save flushes once at the end.
 */
#include "framework/store/SettingData.h"

#include "framework/sound/SoundManager.h"

namespace {

// Whether a stored value is one that the menu offers. A difficulty that was never chosen is not.
bool IsChoice(bool) {
    return true;
}

// The stored number is cast without a check, so it may lie outside the enum: a 7 is refused here
// and Load takes the fresh value.
bool IsChoice(GAME_SPEED speed) {
    return speed >= GAME_SPEED::FAST && speed <= GAME_SPEED::SLOW;
}

bool IsChoice(DIFFICULTY_LEVEL level) {
    return level >= DIFFICULTY_LEVEL::Low && level <= DIFFICULTY_LEVEL::High;
}

} // namespace

template <class T>
T SettingData::SettingValue<T>::defValue() const {
    if constexpr (std::is_enum_v<T>)
        return static_cast<T>(UserDefault::GetInt(m_key));
    else
        return UserDefault::GetBool(m_key);
}

template <class T>
void SettingData::SettingValue<T>::Load() {
    // Listeners go before the value is set, so none of them hears of the loading.
    this->ValueChangedClear();
    const T stored = defValue();
    this->SetValue(IsChoice(stored) ? stored : m_fresh);
}

template <class T>
bool SettingData::SettingValue<T>::Save() const {
    // A refused stored value counts as a change: with None stored, Load sets Middle, and the next
    // Save writes it.
    if (this->Value() == defValue())
        return false;
    if constexpr (std::is_enum_v<T>)
        UserDefault::SetInt(m_key, static_cast<int>(this->Value()));
    else
        UserDefault::SetBool(m_key, this->Value());
    return true;
}

// The templates are defined in this file, so a setting of a further type needs its own line here
// to link.
template class SettingData::SettingValue<bool>;
template class SettingData::SettingValue<GAME_SPEED>;
template class SettingData::SettingValue<DIFFICULTY_LEVEL>;

// A new setting must join this list, or it is neither loaded, saved nor cleared.
void SettingData::ForEach(auto action) {
    [&](auto&... settings) { (action(settings), ...); }(BGM, SFX, Speed, HandDeckSize, HandDeckAlign, Mission,
                                                        SubDeckAlign, DifficultyLevel);
}

void SettingData::Load() {
    ForEach([](auto& setting) { setting.Load(); });
    // The sound starts before anyone is signed in, and so with nobody's switches.
    SoundManager::Instance()->SetBGMOn(BGM.Value());
    SoundManager::Instance()->SetSFXOn(SFX.Value());
}

void SettingData::Save() {
    bool wrote = false;
    // The |= calls Save on every setting; a || would skip the rest after the first write.
    ForEach([&](const auto& setting) { wrote |= setting.Save(); });
    if (wrote)
        UserDefault::Save();
}

void SettingData::Clear() {
    ForEach([](auto& setting) { setting.ValueChangedClear(); });
}
