// The player's settings as observable values, each tied to its key in the local store.
#pragma once

#include "framework/store/UserDefault.h"
#include "framework/util/ValueChanged.h"

#include <boost/describe.hpp>

#include <type_traits>

enum class GAME_SPEED { FAST, NORMAL, SLOW };
BOOST_DESCRIBE_ENUM(GAME_SPEED, FAST, NORMAL, SLOW)

enum class DIFFICULTY_LEVEL { None, Low, Middle, High };
BOOST_DESCRIBE_ENUM(DIFFICULTY_LEVEL, None, Low, Middle, High)

class SettingData {
public:
    // One setting. Setting its value tells the listeners; only Save() writes it to the store.
    template <class T>
    class SettingValue : public ValueChanged<T> {
    public:
        using Key = std::conditional_t<std::is_enum_v<T>, UserDefault::eKEY_INT, UserDefault::eKEY_BOOL>;

        SettingValue(Key key, T fresh) : ValueChanged<T>(fresh), m_key(key), m_fresh(fresh) {}

        // What the store holds now.
        T defValue() const;
        // Starts over from the stored value, without listeners.
        void Load();
        // Writes the value, without flushing, unless the store holds it already. True when it wrote.
        bool Save() const;

    private:
        Key m_key;
        T m_fresh;
    };

    // Until Load() these are the settings of a fresh installation.
    SettingValue<bool> BGM{UserDefault::eKEY_BOOL::BGM_ON, true};
    SettingValue<bool> SFX{UserDefault::eKEY_BOOL::SFX_ON, true};
    SettingValue<DIFFICULTY_LEVEL> DifficultyLevel{UserDefault::eKEY_INT::DIFFICULTLY_LEVEL, DIFFICULTY_LEVEL::Middle};
    SettingValue<GAME_SPEED> Speed{UserDefault::eKEY_INT::GAME_SPEED, GAME_SPEED::FAST};
    SettingValue<bool> HandDeckSize{UserDefault::eKEY_BOOL::DECK_SIZE_BIG, true};
    // True lines the hand up from the left, false from the right.
    SettingValue<bool> HandDeckAlign{UserDefault::eKEY_BOOL::DECK_SORT_ON, true};
    SettingValue<bool> Mission{UserDefault::eKEY_BOOL::MISSION_ON, true};
    // Whether the floor and the captured cards lie straight rather than scattered.
    SettingValue<bool> SubDeckAlign{UserDefault::eKEY_BOOL::SUB_CARD_ALIGN, false};

    // Reads the signed-in user's settings, drops all listeners and makes the sound follow the two switches.
    void Load();
    // Writes what has changed and flushes the store once if anything had.
    void Save();
    // Drops all listeners; the values stay.
    void Clear();

private:
    void ForEach(auto action);
};
