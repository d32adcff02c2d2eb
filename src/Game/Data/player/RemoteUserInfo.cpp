/*
 * Reads, writes, compares and mends the player record. Both readers fill a local copy through
 * ReadCommonFields, bring it into range with MendFlaws and only then adopt it with CopyFrom, so no
 * listener is told while fields are still being read, and a throw leaves the old record intact.
 * ToTransactionData gives the JSON form and also serves FromSnapShot as its source of fallback
 * values. CompareTo tells a change of content from a change of version, and ContentHash condenses
 * that content without the parts that each boot works out anew.
 */
#include "Game/Data/player/RemoteUserInfo.h"

#include "Game/Data/DataSnapshotExtesion.h"
#include "engine/House.h"
#include "framework/environment/ZPH_Environment.h"
#include "framework/log/Debug.h"

#include <algorithm>
#include <iterator>
#include <tuple>

using Gostop::JsonDictionary;

namespace {

// Gives a snapshot the getters of a JsonDictionary, so that one routine reads both. What cannot be read takes the value
// that `unreadable` has under the same key.
struct SnapshotFields {
    const FirebaseUtils::FieldReader& node;
    const JsonDictionary& unreadable;

    std::string GetString(std::string_view key) const { return node.Text(key, unreadable.GetString(key)); }
    std::int64_t GetLong(std::string_view key) const { return node.Whole(key, unreadable.GetLong(key)); }
    int GetInt(std::string_view key) const { return node.Whole(key, unreadable.GetInt(key)); }
    bool GetBool(std::string_view key) const { return node.Flag(key, unreadable.GetBool(key)); }
};

constexpr std::string_view kDeviceWritesKey = "deviceWrites";
constexpr std::string_view kEventIdsKey = "eventIds";
constexpr std::string_view kPaymentsKey = "payments";

void LogMends(std::string_view source, const std::vector<std::string>& mends) {
    for (const std::string& mend : mends)
        Debug::LogWarn("The record {0} is mended: {1}", source, mend);
}

auto VersionOf(const RemoteUserInfo& user) {
    return std::tuple(user.commitCounter, user.commitTimestamp);
}

auto ContentOf(const RemoteUserInfo& user) {
    // dbVersion and appVersion are left out, so a difference in them alone is no conflict, and
    // registerDate matters only through IsEmpty. The statistics are compared separately, by
    // RecordUserInfo::Equals.
    return std::tuple(user.IsEmpty(), user.nickName, user.Money(), user.OtherMoney(), user.Point(), user.Level(),
                      user.playCount, user.policyTerms, user.pushNotificationEnabled, user.withGPGS,
                      user.multipleFreeCount);
}

} // namespace

RemoteUserInfo::RemoteUserInfo() : RemoteUserInfo(ZPH_Environment::Version.VersionString()) {}

void RemoteUserInfo::SetAsEmpty() {
    recordUserInfo.Clear(); // announces the wins and losses, which assigning them would not
    // Unlike CopyFrom, this adds no closing notification: listeners hear only of the notifying
    // fields whose values change.
    Assign(RemoteUserInfo());
}

void RemoteUserInfo::CopyFrom(const RemoteUserInfo& another) {
    Assign(another);
    // Announces the plain fields, such as nickName, which have no setter to do so. Listeners may
    // therefore be called several times for one adoption.
    NotifyChanged();
}

// The notifying fields come last, so that their listeners find the rest of the new record in place.
void RemoteUserInfo::Assign(const RemoteUserInfo& another) {
    // A new field must be added to this list, or it would keep its old value through every load
    // and reset. historyRecordInfo is absent because it belongs to the game in progress.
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
    eventIds = another.eventIds;
    payments = another.payments;
    SetMoney(another.m_money);
    SetOtherMoney(another.m_otherMoney);
    SetPoint(another.m_point);
    SetLevel(another.m_level);
}

void RemoteUserInfo::ReadCommonFields(const auto& source, bool isAutoMigration) {
    nickName = source.GetString("nickName");
    // Set directly and not by SetMoney, so that nothing is announced from a record that is only
    // partly read.
    m_money = source.GetLong("money");
    m_otherMoney = source.GetLong("otherMoney");
    m_point = source.GetLong("point");
    m_level = source.GetInt("level");
    playCount = source.GetInt("playCount");
    registerDate = source.GetString("registerDate");
    commitTimestamp = source.GetLong("commitTimestamp");
    commitCounter = source.GetLong("commitCounter");
    policyTerms = source.GetBool("policyTerms");
    pushNotificationEnabled = source.GetBool("pushNotificationEnabled");
    dbVersion = isAutoMigration ? DB_VERSION : source.GetLong("dbVersion");
    appVersion = isAutoMigration ? ZPH_Environment::Version.VersionString() : source.GetString("appVersion");
}

std::vector<std::string> RemoteUserInfo::FromSnapShot(const Platform::DataSnapshot& snapshot, bool isAutoMigration,
                                                      const RemoteUserInfo& unreadable) {
    if (!snapshot.Exists()) {
        SetAsEmpty();
        return {};
    }
    std::vector<std::string> mends;
    const FirebaseUtils::FieldReader node(snapshot, mends);
    // Built by the record's own writer, so each field finds its fallback under the very key it is
    // read by.
    JsonDictionary fallback = unreadable.ToTransactionData();
    // A version that cannot be read is none. The device's own would make another device's record look like its own.
    fallback["commitCounter"] = 0;
    fallback["commitTimestamp"] = 0;
    const SnapshotFields fields{node, fallback};
    RemoteUserInfo read = *this;
    read.ReadCommonFields(fields, isAutoMigration);
    read.recordUserInfo.ParseSnapShot(node.Child("recordUserInfo"), unreadable.recordUserInfo);
    read.withGPGS = fields.GetBool("withGPGS");
    read.multipleFreeCount = fields.GetInt("multipleFreeCount");
    // These three get no fallback from `unreadable`: its ids would credit this record with writes,
    // games or payments that its node does not show.
    read.deviceWrites = DeviceWrites::FromJson(snapshot.Child(kDeviceWritesKey).Value());
    read.eventIds = EventIds::FromJson(&snapshot.Child(kEventIdsKey).Value());
    read.payments = EventIds::FromJson(&snapshot.Child(kPaymentsKey).Value());
    // Runs once the fallbacks are in, so a value taken from `unreadable` is held to the same
    // ranges as one from the node.
    std::ranges::move(read.MendFlaws(), std::back_inserter(mends));
    LogMends("read from the cloud", mends);
    CopyFrom(read);
    return mends;
}

// Read by the rule of the cloud's node, but a value that cannot be read throws: the copy is damaged.
struct JsonFields {
    const JsonDictionary& json;

    std::string GetString(std::string_view key) const { return Gostop::StoredText(json, key); }
    std::int64_t GetLong(std::string_view key) const { return Gostop::StoredWhole<std::int64_t>(json, key); }
    int GetInt(std::string_view key) const { return Gostop::StoredWhole<int>(json, key); }
    bool GetBool(std::string_view key) const { return Gostop::StoredFlag(json, key); }
};

void RemoteUserInfo::FromJson(std::string_view jsonString, bool isAutoMigration) {
    if (jsonString.empty())
        return SetAsEmpty();
    const auto json = JsonDictionary::Parse(jsonString);
    if (!json)
        throw Gostop::JsonError("The player record is NOT a JSON object");
    const JsonFields fields{*json};
    // Statistics that the text lacks keep their current values through this copy, and a throw
    // below discards only the copy.
    RemoteUserInfo read = *this;
    read.ReadCommonFields(fields, isAutoMigration);
    // Older caches lack these three.
    if (json->HasKey("recordUserInfo"))
        read.recordUserInfo.ParseJson(json->RequireDictionary("recordUserInfo"));
    read.withGPGS = json->HasKey("withGPGS") ? fields.GetBool("withGPGS") : withGPGS;
    read.multipleFreeCount = json->HasKey("multipleFreeCount") ? fields.GetInt("multipleFreeCount") : multipleFreeCount;
    // Absence is passed on as null here. The current values are not kept, as withGPGS is, because
    // they tell what the current copy has grown from and not the one being read.
    read.deviceWrites = DeviceWrites::FromJson(json->contains(kDeviceWritesKey) ? json->at(kDeviceWritesKey) : nullptr);
    read.eventIds = EventIds::FromJson(json->if_contains(kEventIdsKey));
    read.payments = EventIds::FromJson(json->if_contains(kPaymentsKey));
    LogMends("kept on the device", read.MendFlaws());
    CopyFrom(read);
}

JsonDictionary RemoteUserInfo::ToTransactionData() const {
    JsonDictionary json = ContentAndVersion();
    // Earlier builds know nothing of it, and write the record without it.
    if (!deviceWrites.IsEmpty())
        json[kDeviceWritesKey] = deviceWrites.ToJson();
    if (eventIds.IsKnown())
        json[kEventIdsKey] = eventIds.ToJson();
    if (!payments.Ids().empty())
        json[kPaymentsKey] = payments.ToJson();
    return json;
}

JsonDictionary RemoteUserInfo::ContentAndVersion() const {
    // The readers ask for these same keys. A field renamed here alone would no longer be found by
    // them in newly written records, and would lose its fallback in FromSnapShot.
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
    // Counter and time must both match. With equal content, commits 7 and 8 give Comparable; with
    // equal versions, money of 100 against 200 gives Changed.
    const bool isSameVersion = VersionOf(*this) == VersionOf(another);
    if (ContentOf(*this) == ContentOf(another) && recordUserInfo.Equals(another.recordUserInfo))
        return isSameVersion ? Identical : Comparable;
    return isSameVersion ? Changed : Conflict;
}

std::uint64_t RemoteUserInfo::ContentHash() const {
    // Values are told apart by position and not by name, so reordering, adding or dropping a field
    // changes the hash of an unchanged record.
    boost::json::array fields;
    // Every boot works out withGPGS and the day's counters again: they are no change that the player made.
    std::apply([&](const auto&... field) { (fields.emplace_back(field), ...); },
               std::tuple(IsEmpty(), nickName, Money(), OtherMoney(), Point(), Level(), playCount, policyTerms,
                          pushNotificationEnabled, multipleFreeCount));
    RecordUserInfo counters = recordUserInfo;
    counters.TotalDraw = 0; // as in RecordUserInfo::Equals
    counters.LastUpdateDate = 0;
    counters.TodayWin = 0;
    counters.TodayLose = 0;
    counters.TodayDeltaMoney = 0;
    fields.emplace_back(counters.ToJsonForFirebase());
    // FNV-1a, which every build computes alike.
    std::uint64_t hash = 14695981039346656037ULL;
    // The cast matters wherever char is signed: a byte of 0xED, common in Korean text, would
    // become -19 and flip the upper bits as well, so the hash would differ between platforms. The
    // product wraps at 64 bits, as unsigned arithmetic does.
    for (const char byte : boost::json::serialize(fields))
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return hash;
}

// Changes the fields directly, without telling listeners, which is why the readers apply it to
// their copy before CopyFrom.
std::vector<std::string> RemoteUserInfo::MendFlaws() {
    std::vector<std::string> mends;
    // The flaw's text is built before this body runs, so it still names the bad value: level 0 is
    // reported as 0 and then set to 1.
    const auto mend = [&mends]<class T>(std::string flaw, T& value, std::int64_t nearest) {
        mends.push_back(fmt::format("{0}; the nearest that play makes is {1}", flaw, nearest));
        value = static_cast<T>(nearest);
    };
    // The opponent's money is left as it is: -1 is a new player's, and play leaves it at 0 or below.
    const auto keepWithin = [&mend](const char* name, auto& value, std::int64_t least, std::int64_t most) {
        // Both bounds are allowed values: level 999999 passes, 1200000 becomes 999999, and money
        // of -50 becomes 0.
        if (value < least || value > most)
            mend(fmt::format("{0} {1} is outside {2} to {3}", name, value, least, most), value,
                 std::clamp<std::int64_t>(value, least, most));
    };
    keepWithin("level", m_level, 1, kMostLevel);
    keepWithin("money", m_money, 0, Gostop::House::kMaxMoney);
    keepWithin("point", m_point, 0, Gostop::House::kMaxMoney);
    // The pairs hold references, so a correction reaches the members themselves. These two have no
    // upper limit.
    for (auto& [name, count] :
         {std::pair<const char*, int&>{"playCount", playCount}, {"multipleFreeCount", multipleFreeCount}})
        if (count < 0)
            mend(fmt::format("{0} {1} is negative", name, count), count, 0);
    recordUserInfo.MendNegativeCounts([&mends](const std::string& flaw) {
        mends.push_back(fmt::format("{0}; the nearest that play makes is 0", flaw));
    });
    return mends;
}

std::string RemoteUserInfo::Flaw() const {
    // MendFlaws repairs what it finds, so it works on a copy and this record keeps its flaw. The
    // line given follows its order of checks: level, money, point, the two counts, then the
    // statistics.
    RemoteUserInfo mended = *this;
    const std::vector<std::string> mends = mended.MendFlaws();
    return mends.empty() ? std::string() : mends.front();
}
