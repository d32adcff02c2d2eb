#include "online/record/LocalRecord.h"

#include "Game/Data/GameData.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/store/KeyValueStore.h"

#include <boost/json.hpp>

#include <algorithm>

namespace LocalRecord {
namespace {

constexpr auto kCacheKey = UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_CACHE;
constexpr auto kEarlierKey = UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_CACHE_BEFORE_MERGE;
constexpr auto kWritesKey = UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_WRITES;
constexpr auto kEarlierWritesKey = UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_WRITES_BEFORE_MERGE;
constexpr auto kMergeKey = UserDefault::eKEY_BOOL::MERGE_PENDING;
// Writes that stall are sent again at each commit, and at most one of those replacing the same version can arrive: the
// first sent, unless it failed. So the first is kept, with the latest.
constexpr std::size_t kMostWrites = 16;
constexpr auto kLeavingUserKey = UserDefault::eKEY_STRING::LEAVING_USER;
// Where earlier versions kept it, under its bare name.
constexpr std::string_view kEarlierLeavingUserKey = "LEAVING_USER";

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

boost::json::array ReadWrites(UserDefault::eKEY_ENCRYPTED_STRING key) {
    const std::string text = UserDefault::GetString(key);
    boost::system::error_code error;
    boost::json::value writes = text.empty() ? boost::json::array() : boost::json::parse(text, error);
    if (!error && writes.is_array())
        return std::move(writes.as_array());
    Debug::LogWarn("The list of unconfirmed writes is damaged: {}", text);
    return {};
}

void StoreWrites(UserDefault::eKEY_ENCRYPTED_STRING key, const boost::json::array& writes) {
    UserDefault::SetString(key, writes.empty() ? "" : boost::json::serialize(writes));
    UserDefault::Save();
}

bool IsAmong(const RemoteUserInfo& node, UserDefault::eKEY_ENCRYPTED_STRING key) {
    if (node.IsEmpty())
        return false;
    return std::ranges::any_of(ReadWrites(key), [&](const boost::json::value& text) {
        RemoteUserInfo written;
        try {
            written.FromJson(text.is_string() ? std::string_view(text.as_string()) : "", true);
        } catch (const Gostop::JsonError&) {
            return false;
        }
        return written.CompareTo(node) == RemoteUserInfoCompare::Identical;
    });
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

void RememberWrite(const RemoteUserInfo& written) {
    boost::json::array writes = ReadWrites(kWritesKey);
    writes.emplace_back(written.ToJson());
    if (writes.size() > kMostWrites)
        writes.erase(writes.begin() + 1);
    StoreWrites(kWritesKey, writes);
}

void ForgetWrite(const RemoteUserInfo& written) {
    boost::json::array writes = ReadWrites(kWritesKey);
    const std::string text = written.ToJson();
    const auto lost = std::ranges::find(writes, boost::json::value(text));
    if (lost == writes.end())
        return;
    writes.erase(lost);
    StoreWrites(kWritesKey, writes);
}

bool IsOwnWrite(const RemoteUserInfo& node) {
    return IsAmong(node, kWritesKey);
}

void ForgetWrites() {
    if (!UserDefault::GetString(kWritesKey).empty())
        StoreWrites(kWritesKey, {});
}

void KeepEarlier() {
    const std::string cached = UserDefault::GetString(kCacheKey);
    if (cached.empty() || IsMergePending() || !UserDefault::GetString(kEarlierKey).empty())
        return;
    UserDefault::SetString(kEarlierKey, cached);
    UserDefault::SetString(kEarlierWritesKey, UserDefault::GetString(kWritesKey));
    UserDefault::SetString(kWritesKey, "");
    UserDefault::Save();
}

RemoteUserInfo ReadEarlier() {
    RemoteUserInfo earlier;
    if (!UserDefault::GetString(kEarlierKey).empty())
        ReadInto(earlier, kEarlierKey);
    return earlier;
}

bool IsEarliersOwnWrite(const RemoteUserInfo& node) {
    return IsAmong(node, kEarlierWritesKey);
}

bool HasEarlierUnconfirmedWrites() {
    return !ReadWrites(kEarlierWritesKey).empty();
}

void DropEarlier() {
    if (UserDefault::GetString(kEarlierKey).empty() && UserDefault::GetString(kEarlierWritesKey).empty())
        return;
    UserDefault::SetString(kEarlierKey, "");
    UserDefault::SetString(kEarlierWritesKey, "");
    UserDefault::Save();
}

std::string LeavingUser() {
    const std::string userId = UserDefault::GetString(kLeavingUserKey);
    return userId.empty() ? Host::KeyValueStore::Instance().GetString(kEarlierLeavingUserKey) : userId;
}

void SetLeavingUser(const std::string& userId) {
    UserDefault::SetString(kLeavingUserKey, userId);
    if (!Host::KeyValueStore::Instance().GetString(kEarlierLeavingUserKey).empty())
        Host::KeyValueStore::Instance().SetString(kEarlierLeavingUserKey, "");
    UserDefault::Save();
}

} // namespace LocalRecord
