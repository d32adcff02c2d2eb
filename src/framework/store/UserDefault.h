// Typed access to what this device remembers: settings, consents, daily records and the cached player record.
#pragma once

#include "host/store/KeyValueStore.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A member's name is its stored key, so renaming one loses the players' values. Each signed-in user has their own
// values, but for four flags of the device and the guest that a link leaves behind. No setter reaches the disk before
// Save().
class UserDefault {
public:
    enum class eKEY_BOOL {
        TRUE,
        FALSE,
        SUB_CARD_ALIGN,
        BGM_ON,
        SFX_ON,
        ALARM_ON,
        MISSION_ON,
        DECK_SORT_ON,
        DECK_SIZE_BIG,
        HAVE_ALREADY_RUN,
        LOCAL_TERMS,
        LOCAL_PUSH_NOTIFICATION,
        LOCAL_APP_INIT,
        SHOW_TUTORIAL,
        SHOW_REVIEW_ENABLE,
        MERGE_PENDING,
    };
    enum class eKEY_INT { DEFAULT, GAME_SPEED, TODAY_BEST_SCORE, TODAY_BEST_LOSE, UPDATE_VESRION, DIFFICULTLY_LEVEL };
    enum class eKEY_LONG { DEFAULT, MISSION_COUNT, EFFECT_VIDEO_AD_COUNT, NOTICE_BANNER_ID, NOTICE_BANNER_IMP };
    enum class eKEY_DATE {
        LAST_WIN_DATE,
        LAST_BEST_SCORE,
        LAST_BEST_LOSE,
        SHOW_TIP_POINT_DATE,
        SHOW_RESULT_LOSE_TOOL_TIP,
        NOTICE_BANNER_DONT_SEE,
    };
    enum class eKEY_STRING {
        DEFAULT,
        USER_LOCAL_CACHE_DEBUG,
        USER_GPGS_LOCAL_CACHE,
        SKIN_NAME,
        LEAVING_USER,
        DEVICE_ID,
    };
    enum class eKEY_ENCRYPTED_STRING {
        DEFAULT,
        USER_LOCAL_CACHE,
        USER_LOCAL_CACHE_BEFORE_MERGE,
        USER_LOCAL_WRITES,
        USER_LOCAL_WRITES_BEFORE_MERGE,
        UNBOOKED_RESULT,
        CARRIED_SERIES,
    };

    BOOST_DESCRIBE_NESTED_ENUM(eKEY_BOOL, TRUE, FALSE, SUB_CARD_ALIGN, BGM_ON, SFX_ON, ALARM_ON, MISSION_ON,
                               DECK_SORT_ON, DECK_SIZE_BIG, HAVE_ALREADY_RUN, LOCAL_TERMS, LOCAL_PUSH_NOTIFICATION,
                               LOCAL_APP_INIT, SHOW_TUTORIAL, SHOW_REVIEW_ENABLE, MERGE_PENDING)
    BOOST_DESCRIBE_NESTED_ENUM(eKEY_INT, DEFAULT, GAME_SPEED, TODAY_BEST_SCORE, TODAY_BEST_LOSE, UPDATE_VESRION,
                               DIFFICULTLY_LEVEL)
    BOOST_DESCRIBE_NESTED_ENUM(eKEY_LONG, DEFAULT, MISSION_COUNT, EFFECT_VIDEO_AD_COUNT, NOTICE_BANNER_ID,
                               NOTICE_BANNER_IMP)
    BOOST_DESCRIBE_NESTED_ENUM(eKEY_DATE, LAST_WIN_DATE, LAST_BEST_SCORE, LAST_BEST_LOSE, SHOW_TIP_POINT_DATE,
                               SHOW_RESULT_LOSE_TOOL_TIP, NOTICE_BANNER_DONT_SEE)
    BOOST_DESCRIBE_NESTED_ENUM(eKEY_STRING, DEFAULT, USER_LOCAL_CACHE_DEBUG, USER_GPGS_LOCAL_CACHE, SKIN_NAME,
                               LEAVING_USER, DEVICE_ID)
    BOOST_DESCRIBE_NESTED_ENUM(eKEY_ENCRYPTED_STRING, DEFAULT, USER_LOCAL_CACHE, USER_LOCAL_CACHE_BEFORE_MERGE,
                               USER_LOCAL_WRITES, USER_LOCAL_WRITES_BEFORE_MERGE, UNBOOKED_RESULT, CARRIED_SERIES)

    // The account layer says here whose values are meant. The source gives the empty text while nobody is signed in.
    static void SetUserIdSource(std::function<std::string()> source);

    static bool GetBool(eKEY_BOOL key);
    static void SetBool(eKEY_BOOL key, bool value);

    static int GetInt(eKEY_INT key);
    static void SetInt(eKEY_INT key, int value);

    static std::int64_t GetLong(eKEY_LONG key);
    static void SetLong(eKEY_LONG key, std::int64_t value);
    static std::int64_t IncreaseLongAndSave(eKEY_LONG key);

    static int GetDate(eKEY_DATE key);
    static void SetDate(eKEY_DATE key, int date);
    // 0 when the stored date is today; otherwise today, ready for SetDate once the event has happened.
    static int CheckToday(eKEY_DATE key);

    static std::string GetString(eKEY_STRING key);
    static void SetString(eKEY_STRING key, std::string_view value);

    // A value that cannot be decrypted reads as empty.
    static std::string GetString(eKEY_ENCRYPTED_STRING key);
    static void SetString(eKEY_ENCRYPTED_STRING key, std::string_view value);
    // The stored key, which names the user whose value it is.
    static std::string KeyOf(eKEY_ENCRYPTED_STRING key);
    // The value as each of the store's files holds it, the newer first, still encrypted; the empty text is left out.
    using CopyOf = Host::KeyValueStore::CopyOf;
    static std::vector<std::string> GetStoredCopies(eKEY_ENCRYPTED_STRING key, CopyOf save = CopyOf::AnySave);
    // A value that must agree with others of the same save, such as a kept result with the record that it was
    // played from: the newer file's, or where that does not read as `reads` asks, the other file's if the same save
    // wrote it. That then takes the damaged one's place, which is kept aside. Where neither reads, what the newer
    // file holds, for the caller to deal with, unless it cannot even be decrypted.
    static std::string GetString(eKEY_ENCRYPTED_STRING key, const std::function<bool(const std::string&)>& reads);
    // None if the stored text is not of this user's encryption.
    static std::optional<std::string> Decrypt(std::string_view stored);
    // Keeps a stored value that cannot be read under a name of its own, and tells the player.
    static void KeepAside(eKEY_ENCRYPTED_STRING key, std::string_view stored);

    // False if the disk refuses the changes, which the player is then told of; they still hold for this run.
    static bool Save();
    // Forgets the values of every user and of the device.
    static void DeleteAll();
};
