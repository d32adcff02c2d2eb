#include "online/record/LocalRecord.h"

#include "Game/Data/GameData.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/store/KeyValueStore.h"

namespace LocalRecord {
namespace {

constexpr auto kCacheKey = UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_CACHE;
constexpr auto kEarlierKey = UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_CACHE_BEFORE_MERGE;
constexpr auto kMergeKey = UserDefault::eKEY_BOOL::MERGE_PENDING;
constexpr std::string_view kLeavingUserKey = "LEAVING_USER";

void ReadInto(RemoteUserInfo& record, UserDefault::eKEY_ENCRYPTED_STRING key = kCacheKey) {
    const std::string text = UserDefault::GetString(key);
    Debug::LogVerb("Load LocalCache : {}", text);
    try {
        record.FromJson(text, true);
    } catch (const Gostop::JsonError& error) {
        Debug::LogWarn("The cached record is damaged: {}", error.what());
        record.SetAsEmpty();
    }
}

} // namespace

void Save() {
    const RemoteUserInfo& live = GameData::UserInfo();
    const std::string text = live.IsEmpty() ? "" : live.ToJson();
    Debug::LogVerb("Save LocalCache : {}", text);
    UserDefault::SetString(kCacheKey, text);
    UserDefault::Save();
}

void Load() {
    Debug::LogDebug("#LoadLocalCachedUserInfo");
    ReadInto(GameData::UserInfo());
}

bool Exists() {
    RemoteUserInfo cached;
    ReadInto(cached);
    return !cached.IsEmpty();
}

bool IsMergePending() {
    return UserDefault::GetBool(kMergeKey);
}

void SetMergePending(bool isPending) {
    if (isPending == IsMergePending())
        return;
    UserDefault::SetBool(kMergeKey, isPending);
    UserDefault::Save();
}

void KeepEarlier() {
    const std::string cached = UserDefault::GetString(kCacheKey);
    if (cached.empty() || IsMergePending() || !UserDefault::GetString(kEarlierKey).empty())
        return;
    UserDefault::SetString(kEarlierKey, cached);
    UserDefault::Save();
}

RemoteUserInfo ReadEarlier() {
    RemoteUserInfo earlier;
    if (!UserDefault::GetString(kEarlierKey).empty())
        ReadInto(earlier, kEarlierKey);
    return earlier;
}

void DropEarlier() {
    if (UserDefault::GetString(kEarlierKey).empty())
        return;
    UserDefault::SetString(kEarlierKey, "");
    UserDefault::Save();
}

std::string LeavingUser() {
    return Host::KeyValueStore::Instance().GetString(kLeavingUserKey);
}

void SetLeavingUser(const std::string& userId) {
    Host::KeyValueStore::Instance().SetString(kLeavingUserKey, userId);
    UserDefault::Save();
}

} // namespace LocalRecord
