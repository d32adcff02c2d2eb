#include "Game/Data/player/RemoteUserInfo.h"

#include "Game/Data/DataSnapshotExtesion.h"
#include "engine/House.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"

#include <tuple>

using Gostop::JsonDictionary;

namespace {

// Gives a snapshot the getters of a JsonDictionary, so that one routine reads both.
struct SnapshotFields {
    const Platform::DataSnapshot& node;

    std::string GetString(std::string_view key) const { return FirebaseUtils::GetString(node.Child(key)); }
    std::int64_t GetLong(std::string_view key) const { return FirebaseUtils::GetLong(node.Child(key)); }
    bool GetBool(std::string_view key) const { return FirebaseUtils::GetBool(node.Child(key)); }
};

constexpr std::string_view kDeviceWritesKey = "deviceWrites";

auto VersionOf(const RemoteUserInfo& user) {
    return std::tuple(user.commitCounter, user.commitTimestamp);
}

auto ContentOf(const RemoteUserInfo& user) {
    return std::tuple(user.IsEmpty(), user.nickName, user.Money(), user.OtherMoney(), user.Point(), user.Level(),
                      user.playCount, user.policyTerms, user.pushNotificationEnabled, user.withGPGS,
                      user.multipleFreeCount);
}

} // namespace

RemoteUserInfo::RemoteUserInfo() : RemoteUserInfo(ZPH_Environment::Version.VersionString()) {}

void RemoteUserInfo::SetAsEmpty() {
    recordUserInfo.Clear(); // announces the wins and losses, which assigning them would not
    Assign(RemoteUserInfo());
}

void RemoteUserInfo::CopyFrom(const RemoteUserInfo& another) {
    Assign(another);
    NotifyChanged();
}

// The notifying fields come last, so that their listeners find the rest of the new record in place.
void RemoteUserInfo::Assign(const RemoteUserInfo& another) {
    nickName = another.nickName;
    playCount = another.playCount;
    commitTimestamp = another.commitTimestamp;
    commitCounter = another.commitCounter;
    dbVersion = another.dbVersion;
    registerDate = another.registerDate;
    appVersion = another.appVersion;
    pushNotificationEnabled = another.pushNotificationEnabled;
    policyTerms = another.policyTerms;
    recordUserInfo = another.recordUserInfo;
    withGPGS = another.withGPGS;
    multipleFreeCount = another.multipleFreeCount;
    deviceWrites = another.deviceWrites;
    SetMoney(another.m_money);
    SetOtherMoney(another.m_otherMoney);
    SetPoint(another.m_point);
    SetLevel(another.m_level);
}

void RemoteUserInfo::ReadCommonFields(const auto& source, bool isAutoMigration) {
    nickName = source.GetString("nickName");
    m_money = source.GetLong("money");
    m_otherMoney = source.GetLong("otherMoney");
    m_point = source.GetLong("point");
    m_level = static_cast<int>(source.GetLong("level"));
    playCount = static_cast<int>(source.GetLong("playCount"));
    registerDate = source.GetString("registerDate");
    commitTimestamp = source.GetLong("commitTimestamp");
    commitCounter = source.GetLong("commitCounter");
    policyTerms = source.GetBool("policyTerms");
    pushNotificationEnabled = source.GetBool("pushNotificationEnabled");
    dbVersion = isAutoMigration ? DB_VERSION : source.GetLong("dbVersion");
    appVersion = isAutoMigration ? ZPH_Environment::Version.VersionString() : source.GetString("appVersion");
}

void RemoteUserInfo::FromSnapShot(const Platform::DataSnapshot& snapshot, bool isAutoMigration) {
    if (!snapshot.Exists())
        return SetAsEmpty();
    const SnapshotFields fields{snapshot};
    RemoteUserInfo read = *this;
    read.ReadCommonFields(fields, isAutoMigration);
    read.recordUserInfo.ParseSnapShot(snapshot.Child("recordUserInfo"));
    read.withGPGS = fields.GetBool("withGPGS");
    read.multipleFreeCount = static_cast<int>(fields.GetLong("multipleFreeCount"));
    read.deviceWrites = DeviceWrites::FromJson(snapshot.Child(kDeviceWritesKey).Value());
    CopyFrom(read);
}

void RemoteUserInfo::FromJson(std::string_view jsonString, bool isAutoMigration) {
    if (jsonString.empty())
        return SetAsEmpty();
    const auto json = JsonDictionary::Parse(jsonString);
    if (!json)
        throw Gostop::JsonError("The player record is NOT a JSON object");
    RemoteUserInfo read = *this;
    read.ReadCommonFields(*json, isAutoMigration);
    // Older caches lack these three.
    if (json->HasKey("recordUserInfo"))
        read.recordUserInfo.ParseJson(json->RequireDictionary("recordUserInfo"));
    read.withGPGS = json->GetBoolOrDefault("withGPGS", withGPGS);
    read.multipleFreeCount = static_cast<int>(json->GetLongOrDefault("multipleFreeCount", multipleFreeCount));
    read.deviceWrites = DeviceWrites::FromJson(json->contains(kDeviceWritesKey) ? json->at(kDeviceWritesKey) : nullptr);
    CopyFrom(read);
}

JsonDictionary RemoteUserInfo::ToTransactionData() const {
    JsonDictionary json = ContentAndVersion();
    // Earlier builds know nothing of it, and write the record without it.
    if (!deviceWrites.IsEmpty())
        json[kDeviceWritesKey] = deviceWrites.ToJson();
    return json;
}

JsonDictionary RemoteUserInfo::ContentAndVersion() const {
    return {{"nickName", nickName},
            {"money", m_money},
            {"otherMoney", m_otherMoney},
            {"point", m_point},
            {"level", m_level},
            {"playCount", playCount},
            {"policyTerms", policyTerms},
            {"pushNotificationEnabled", pushNotificationEnabled},
            {"commitTimestamp", commitTimestamp},
            {"commitCounter", commitCounter},
            {"dbVersion", dbVersion},
            {"registerDate", registerDate},
            {"appVersion", appVersion},
            {"recordUserInfo", recordUserInfo.ToJsonForFirebase()},
            {"withGPGS", withGPGS},
            {"multipleFreeCount", multipleFreeCount}};
}

RemoteUserInfoCompare RemoteUserInfo::CompareTo(const RemoteUserInfo& another) const {
    using enum RemoteUserInfoCompare;
    Debug::LogVerb("RemoteUserInfoCompare 이전 :: isEmpty {0} {1}", IsEmpty(), ToJson());
    Debug::LogVerb("RemoteUserInfoCompare 현재 :: isEmpty {0} {1}", another.IsEmpty(), another.ToJson());
    const bool isSameVersion = VersionOf(*this) == VersionOf(another);
    if (ContentOf(*this) == ContentOf(another) && recordUserInfo.Equals(another.recordUserInfo))
        return isSameVersion ? Identical : Comparable;
    return isSameVersion ? Changed : Conflict;
}

std::uint64_t RemoteUserInfo::ContentHash() const {
    boost::json::array fields;
    std::apply([&](const auto&... field) { (fields.emplace_back(field), ...); }, ContentOf(*this));
    RecordUserInfo counters = recordUserInfo;
    counters.TotalDraw = 0; // as in RecordUserInfo::Equals
    fields.emplace_back(counters.ToJsonForFirebase());
    // FNV-1a, which every build computes alike.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : boost::json::serialize(fields))
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return hash;
}

std::string RemoteUserInfo::Flaw() const {
    constexpr std::int64_t mostMoney = Gostop::House::kMaxMoney;
    const struct {
        const char* name;
        std::int64_t value, least, most;
    } amounts[] = {
        {"level", m_level, 1, kMostLevel}, {"money", m_money, 0, mostMoney}, {"point", m_point, 0, mostMoney}};
    for (const auto& [name, value, least, most] : amounts)
        if (value < least || value > most)
            return fmt::format("{0} {1} is outside {2} to {3}", name, value, least, most);

    const std::pair<const char*, int> counts[] = {{"playCount", playCount}, {"multipleFreeCount", multipleFreeCount}};
    for (const auto& [name, count] : counts)
        if (count < 0)
            return fmt::format("{0} {1} is negative", name, count);
    return recordUserInfo.NegativeCount();
}
