/*
 * Turns typed keys into names in one key-value store, and values into the ints and texts that it
 * holds. GetUniqueKey builds the name from the key, the environment and, unless the key is
 * device-wide, the current user, so a change of user changes which values are read and written.
 * Encrypted strings also pass through kCipher, with a key that checkKey derives from the same user
 * id. Setters change only the store's memory until Save. Reading an encrypted value with a `reads`
 * test can itself change the store, as it repairs or clears a damaged value.
 */
#include "framework/store/UserDefault.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"
#include "framework/store/Cipher.h"
#include "framework/util/CommonUtill.h"
#include "host/PerApp.h"
#include "host/store/DamagedFile.h"
#include "host/store/KeyValueStore.h"
#include "platform/Troubles.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

using enum UserDefault::eKEY_BOOL;

// Flags that read as true while nothing is stored; the others read as false. SettingData accepts
// any stored bool, so its switches get their defaults from this list, which must agree with the
// fresh values given there.
constexpr std::array kOnWhenMissing{TRUE, BGM_ON, SFX_ON, ALARM_ON, MISSION_ON, DECK_SORT_ON, DECK_SIZE_BIG};
// These names carry no user id, so the flags outlast a change of user.
constexpr std::array kDeviceWide{HAVE_ALREADY_RUN, LOCAL_TERMS, LOCAL_PUSH_NOTIFICATION, SHOW_TUTORIAL};
// Stored values depend on both arguments: after a change to either, older ones no longer read back
// as they were written.
constexpr Cipher kCipher(256, {});

struct Account {
    std::function<std::string()> userId;
};

// The first use after the store set a damaged file aside tells the player.
Host::KeyValueStore& Store() {
    Host::KeyValueStore& store = Host::KeyValueStore::Instance();
    if (store.TakeSetAside())
        Platform::Troubles::Get().Tell(Platform::Trouble::DataSetAside);
    return store;
}

// Asked anew at each access. Before a source is set, it counts as nobody being signed in.
std::string UserId() {
    const auto& source = Host::PerApp<Account>().userId;
    return source ? source() : "";
}

template <class Key>
bool IsDeviceWide(Key key) {
    // The branches are chosen at compile time because each comparison compiles only for its own
    // enum. Int, long, date and encrypted keys always belong to a user.
    if constexpr (std::is_same_v<Key, UserDefault::eKEY_BOOL>)
        return std::ranges::count(kDeviceWide, key) > 0;
    // The guest that a link leaves must be found again under whichever user the link ends with.
    if constexpr (std::is_same_v<Key, UserDefault::eKEY_STRING>)
        return key == UserDefault::eKEY_STRING::LEAVING_USER || key == UserDefault::eKEY_STRING::DEVICE_ID;
    return false;
}

template <class Key>
std::string GetUniqueKey(Key key) {
    // For user "u1" in release, BGM_ON becomes "BGM_ON_LIVE_u1", and "BGM_ON_LIVE_EMPTY" while
    // nobody is signed in; the device-wide SHOW_TUTORIAL is just "SHOW_TUTORIAL_LIVE".
    std::string name = fmt::format("{}_{}", key, ZPH_Environment::isRelease() ? "LIVE" : "QA");
    if (IsDeviceWide(key))
        return name;
    const std::string user = UserId();
    return fmt::format("{}_{}", name, user.empty() ? "EMPTY" : user);
}

// The user id, cut or filled up to the cipher's key length.
std::string checkKey() {
    // The key has 256 / 8 = 32 bytes: an id of 10 bytes takes 22 from the appender, and one of 40
    // loses its last 8. If both together are shorter than 32, the cipher throws.
    return (UserId() + ZPH_Environment::Instance().KeyAppender).substr(0, kCipher.KeySize() / 8);
}

} // namespace

void UserDefault::SetUserIdSource(std::function<std::string()> source) {
    Host::PerApp<Account>().userId = std::move(source);
}

bool UserDefault::GetBool(eKEY_BOOL key) {
    // Only a stored 1 is true; any other number reads as false.
    return Store().GetInt(GetUniqueKey(key), std::ranges::count(kOnWhenMissing, key) ? 1 : 0) == 1;
}

void UserDefault::SetBool(eKEY_BOOL key, bool value) {
    Store().SetInt(GetUniqueKey(key), value ? 1 : 0);
}

int UserDefault::GetInt(eKEY_INT key) {
    return Store().GetInt(GetUniqueKey(key));
}

void UserDefault::SetInt(eKEY_INT key, int value) {
    Store().SetInt(GetUniqueKey(key), value);
}

std::int64_t UserDefault::GetLong(eKEY_LONG key) {
    const std::string text = Store().GetString(GetUniqueKey(key), "0");
    const char* last = text.data() + text.size();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be a number that fits: "12a" stops before the end and, like a number too
    // large for 64 bits, is logged and read as 0.
    if (error == std::errc{} && end == last)
        return value;
    Debug::LogError("Convert long failed (not a 64-bit decimal number) : key={} string={}", key, text);
    return 0;
}

void UserDefault::SetLong(eKEY_LONG key, std::int64_t value) {
    Store().SetString(GetUniqueKey(key), std::to_string(value));
}

std::int64_t UserDefault::IncreaseLongAndSave(eKEY_LONG key) {
    // Lowering the old value to at most the maximum less one keeps the addition from overflowing:
    // 5 becomes 6, and a counter at the maximum stays there.
    const auto value = std::min(GetLong(key), std::numeric_limits<std::int64_t>::max() - 1) + 1;
    SetLong(key, value);
    Save();
    return value;
}

int UserDefault::GetDate(eKEY_DATE key) {
    return Store().GetInt(GetUniqueKey(key));
}

void UserDefault::SetDate(eKEY_DATE key, int date) {
    Store().SetInt(GetUniqueKey(key), date);
}

int UserDefault::CheckToday(eKEY_DATE key) {
    const int today = Vosk::Utill::CommonUtill::GetToday();
    return GetDate(key) == today ? 0 : today;
}

std::string UserDefault::GetString(eKEY_STRING key) {
    return Store().GetString(GetUniqueKey(key));
}

void UserDefault::SetString(eKEY_STRING key, std::string_view value) {
    Store().SetString(GetUniqueKey(key), value);
}

std::string UserDefault::GetString(eKEY_ENCRYPTED_STRING key) {
    const std::string stored = Store().GetString(GetUniqueKey(key));
    try {
        // An empty text means that nothing is stored or that the value was removed, so it is not
        // given to the cipher, which would report a failure.
        return stored.empty() ? "" : kCipher.Decode(stored, checkKey());
    } catch (const std::invalid_argument& error) {
        Debug::LogException(error);
        return "";
    }
}

void UserDefault::SetString(eKEY_ENCRYPTED_STRING key, std::string_view value) {
    try {
        // Encoding comes first, so if it throws, the earlier value stays in the store.
        Store().SetString(GetUniqueKey(key), kCipher.Encode(value, checkKey()));
    } catch (const std::invalid_argument& error) {
        Debug::LogException(error);
    }
}

std::string UserDefault::KeyOf(eKEY_ENCRYPTED_STRING key) {
    return GetUniqueKey(key);
}

std::vector<std::string> UserDefault::GetStoredCopies(eKEY_ENCRYPTED_STRING key, CopyOf save) {
    const std::string name = GetUniqueKey(key);
    std::optional<std::string> stored = Store().GetStoredText(name);
    // Where nothing is stored, nothing is damaged: the other file's value is older, and was since removed. A removal
    // leaves the text "", so a value of another kind is damage, and the other file's copy is tried after it.
    if (!stored || stored->empty())
        return {};
    // The newer file's text is always first, and there are at most two. A second copy equal to the
    // first is left out, as it would fail in the same way.
    std::vector<std::string> copies{std::move(*stored)};
    if (std::optional<std::string> copy = Store().GetStringOfCopy(name, save);
        copy && !copy->empty() && *copy != copies[0])
        copies.push_back(std::move(*copy));
    return copies;
}

// Tries the newer copy, then the older one, and puts the older in place if only that one reads.
// Changes made on the way still need a Save to reach the disk.
std::string UserDefault::GetString(eKEY_ENCRYPTED_STRING key, const std::function<bool(const std::string&)>& reads) {
    const std::vector<std::string> copies = GetStoredCopies(key, CopyOf::TheSameSave);
    const auto readable = [&](const std::string& stored) {
        // A copy counts as readable only when it both decrypts and satisfies the caller's test.
        std::optional<std::string> text = Decrypt(stored);
        return text && reads(*text) ? text : std::nullopt;
    };
    if (copies.empty())
        return "";
    if (std::optional<std::string> text = readable(copies.front()))
        return std::move(*text);
    if (std::optional<std::string> text = copies.size() > 1 ? readable(copies.back()) : std::nullopt) {
        // The damaged text must be kept aside before the next line overwrites it.
        KeepAside(key, copies.front());
        Store().SetString(GetUniqueKey(key), copies.back());
        return std::move(*text);
    }
    // The text decrypts but failed the caller's test. It is returned with the store untouched, so
    // the caller must be ready for a value that its own test refuses.
    if (std::optional<std::string> text = Decrypt(copies.front()))
        return std::move(*text);
    // Neither copy is of use. Emptying the key after the text is kept aside stops the next read
    // from setting the same damage aside again.
    KeepAside(key, copies.front());
    Store().SetString(GetUniqueKey(key), "");
    return "";
}

std::optional<std::string> UserDefault::Decrypt(std::string_view stored) {
    // The key is that of the user signed in now, so stored copies must be decrypted before the
    // user changes.
    return kCipher.TryDecode(stored, checkKey());
}

void UserDefault::KeepAside(eKEY_ENCRYPTED_STRING key, std::string_view stored) {
    // A name counts as taken while a text is stored under it, so that a value kept earlier is not
    // overwritten.
    const std::string aside = Host::AsideNames(GetUniqueKey(key), [](const std::string& name) {
                                  return !Store().GetString(name).empty();
                              }).first;
    Debug::LogWarn("{} is unreadable and is kept as {}", GetUniqueKey(key), aside);
    Store().SetString(aside, stored);
    Platform::Troubles::Get().Tell(Platform::Trouble::DataSetAside);
}

// The record lies in the same file as the settings, so a refused save of either leaves the record unsaved.
bool UserDefault::Save() {
    if (Store().Save())
        return true;
    // Telling the player here lets callers such as IncreaseLongAndSave and SettingData ignore the
    // result.
    Platform::Troubles::Get().Tell(Platform::Trouble::CannotSave);
    return false;
}

void UserDefault::DeleteAll() {
    Store().DeleteAll();
}
