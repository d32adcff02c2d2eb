// The player record, as the cloud keeps it under users/{uid} and the local store caches it. GameData::UserInfo() is the
// live one; any other is a short-lived copy.
#pragma once

#include "Game/Data/player/DeviceWrites.h"
#include "Game/Data/player/EventIds.h"
#include "Game/Data/player/HistroyRecordInfo.h"
#include "Game/Data/player/RecordUserInfo.h"
#include "engine/House.h"
#include "engine/Json.h"
#include "engine/Saturating.h"
#include "framework/util/ValueChanged.h"
#include "platform/DataSnapshot.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class RemoteUserInfoCompare {
    Identical,
    Comparable, // only the version differs
    Changed,    // only the content differs
    Conflict,   // both differ
};
BOOST_DESCRIBE_ENUM(RemoteUserInfoCompare, Identical, Comparable, Changed, Conflict)

class RemoteUserInfo : public ValueChanged<RemoteUserInfo> {
public:
    static constexpr std::int64_t DB_VERSION = 1;
    // Far beyond any career, which climbs one level a game, and far from where a sum of levels would overflow.
    static constexpr int kMostLevel = 999'999;
    // As much as the table can show, for the money and the points alike.
    static constexpr std::int64_t kMostMoney = Gostop::House::kMaxMoney;

    // An empty record of the running app version.
    RemoteUserInfo();
    explicit RemoteUserInfo(std::string version) : appVersion(std::move(version)) {}

    // These four notify the listeners when they change.
    std::int64_t Money() const { return m_money; }
    void SetMoney(std::int64_t money) { Change(m_money, money); }
    // 0 once the opponent is bankrupt, and -1 until the very first opponent has been given its money.
    std::int64_t OtherMoney() const { return m_otherMoney; }
    void SetOtherMoney(std::int64_t money) { Change(m_otherMoney, money); }
    std::int64_t Point() const { return m_point; }
    void SetPoint(std::int64_t point) { Change(m_point, point); }
    // What play raises stops at the top that the readers accept, so that no play makes a record that cannot be written.
    void AddPoint(std::int64_t points) { SetPoint(std::min(Gostop::SaturatingAdd(m_point, points), kMostMoney)); }
    int Level() const { return m_level; }
    void SetLevel(int level) { Change(m_level, level); }
    void LevelUp() { SetLevel(std::min(Gostop::SaturatingAdd(m_level, 1), kMostLevel)); }

    std::string nickName;
    int playCount = 0;
    // The record's version: the time and number of the commit that wrote it. Play never changes them.
    std::int64_t commitTimestamp = 0;
    std::int64_t commitCounter = 0;
    std::int64_t dbVersion = DB_VERSION;
    std::string registerDate; // see ServerTime::ToRemoteTimeString
    std::string appVersion;
    bool pushNotificationEnabled = false;
    bool policyTerms = false;
    RecordUserInfo recordUserInfo;
    // Belongs to the game being played: it is never saved, compared or adopted from another record.
    HistroyRecordInfo historyRecordInfo;
    // Whether to sign in to the games service at boot.
    bool withGPGS = false;
    // Free next-game multipliers already used.
    int multipleFreeCount = 0;
    // Which writes of each device this copy has grown from. Not content: play never changes it.
    DeviceWrites deviceWrites;
    // The latest games and other events that the player would miss. Not content, which copies compare: it tells
    // which copy holds what the other lacks.
    EventIds eventIds;
    // The result-sheet payments that this copy holds: those made on it, and those of a record that it took whole, by a
    // write or a read of the cloud. One that holds a payment paid for what it bought; one that does not never paid.
    // Not content, and never taken in from a record that gave way in a choice.
    EventIds payments;

    // Never registered and never committed.
    bool IsEmpty() const { return registerDate.empty() && commitCounter == 0; }
    void SetAsEmpty();

    // Assigns in place, so references and listeners stay valid, and then notifies.
    void CopyFrom(const RemoteUserInfo& another);

    // A missing node or the empty text empties the record. With `isAutoMigration` the record takes the current layout
    // and app version instead of the stored ones. Both readers mend a value that no play could make to the nearest
    // that play could (MendFlaws), and log it.
    //
    // The cloud's node may have been written by another program: each field is read as well as it can be, and one
    // that cannot be read takes the value of `unreadable`, the device's record or a new player's; the version takes
    // none. Gives what had to be mended, one line each; nothing when the node was read as it stands.
    std::vector<std::string> FromSnapShot(const Platform::DataSnapshot& snapshot, bool isAutoMigration,
                                          const RemoteUserInfo& unreadable = RemoteUserInfo());
    // The device's own text: what cannot be read throws Gostop::JsonError and changes nothing.
    void FromJson(std::string_view jsonString, bool isAutoMigration);

    Gostop::JsonDictionary ToTransactionData() const;
    std::string ToJson() const { return ToTransactionData().ToString(); }
    std::string ToDebugString() const { return ToJson(); }

    RemoteUserInfoCompare CompareTo(const RemoteUserInfo& another) const;
    // A fingerprint of what CompareTo compares as content, the same in every run and build, but for what every boot
    // works out again: the day's counters and withGPGS. So a change of those alone is no change of the record.
    std::uint64_t ContentHash() const;

    // Brings each value that no play could make, such as a level of 0 or a negative count, to the nearest that play
    // could make, and tells of each, as "level 0 is outside 1 to 999999; the nearest that play makes is 1".
    std::vector<std::string> MendFlaws();
    // The first of those; empty when there is none. The readers mend every record, so a record with a flaw is one that
    // the game itself has spoilt since: it is never written to the cloud.
    std::string Flaw() const;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value)
            return;
        field = value;
        NotifyChanged();
    }

    void ReadCommonFields(const auto& source, bool isAutoMigration);
    Gostop::JsonDictionary ContentAndVersion() const;
    void Assign(const RemoteUserInfo& another);

    std::int64_t m_money = 0;
    std::int64_t m_otherMoney = 0;
    std::int64_t m_point = 0;
    int m_level = 1;
};
