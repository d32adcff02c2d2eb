/*
 * Checks how a player's record is read, written, compared, mended and copied. It has two sources:
 * text cached on the device, read by FromJson, and the cloud's snapshot, read by FromSnapShot.
 * Most tests start from one stored record, replace a few values in it and compare what comes out
 * with the same record. The two readers share their rules for values but differ on failure: the
 * device's text is refused as a whole with an exception, while a bad cloud field is replaced on
 * its own and reported.
 */
#include "Game/Data/GameData.h"
#include "Game/Data/ServerTime.h"
#include "engine/House.h"
#include "support/AppTest.h"

#include <limits>

using enum RemoteUserInfoCompare;
using Platform::DataSnapshot;

namespace {

// Stored records depend on these very keys. No two counters are equal, so that a swap shows.
constexpr std::string_view kStored =
    R"({"nickName":"꽃놀이 \"왕\"🎴","money":9009999999999999999,"otherMoney":-9223372036854775808,)"
    R"("point":9007199254740993,"level":42,"playCount":77,"policyTerms":true,"pushNotificationEnabled":false,)"
    R"("commitTimestamp":1710000000123,"commitCounter":4294967297,"dbVersion":0,)"
    R"("registerDate":"2024-03-09 21:05:00 +09:00","appVersion":"5.10","recordUserInfo":{"lastUpdateDate":20240309,)"
    R"("todayWin":1,"todayLose":2,"todayDeltaMoney":-9223372036854775807,"totalWinScore":3,)"
    R"("totalLoseMoney":9223372036854775806,"totalWinningStreak":4,"totalWin":5,"totalLose":6,"totalDraw":7,)"
    R"("winJjock":8,"winDdadak":9,"winBbuck":10,"winKwang5":11,"winGodori":12,"winHongdan":13,"winChungdan":14,)"
    R"("winChodan":15,"winKwangScore":16,"winGo":17,"totalPeeSteal":18,"totalWin_2x":19,"totalLose_invalid":20},)"
    R"("withGPGS":true,"multipleFreeCount":2})";

// The stored record with the values at some JSON pointers replaced.
boost::json::value StoredWith(const boost::json::object& changes) {
    boost::json::value record = boost::json::parse(kStored);
    // A pointer has to lead to a value that is already there, since at_pointer throws otherwise.
    // This replaces values and cannot add a key.
    for (const auto& [pointer, value] : changes)
        record.at_pointer(pointer) = value;
    return record;
}

class RemoteUserInfoTest : public AppTest {
protected:
    RemoteUserInfoTest() {
        // The record is filled before the listener is attached, so the count of notifications
        // starts at 0 in each test.
        user.FromJson(kStored, false);
        user.OnValueChanged(&listener, [this] { ++notifications; });
    }

    RemoteUserInfo user;
    QObject listener;
    int notifications = 0;
};

TEST_F(RemoteUserInfoTest, RoundTripsThroughTextAndSnapshot) {
    // The comparison is of text, so key order, escapes and each digit count. The point value
    // 9007199254740993 is 2^53 + 1, which a double would turn into ...992.
    EXPECT_EQ(user.ToJson(), kStored);
    EXPECT_EQ(user.Money(), Gostop::House::kMaxMoney);
    EXPECT_EQ(user.nickName, "꽃놀이 \"왕\"🎴");

    RemoteUserInfo fromCloud;
    fromCloud.FromSnapShot(DataSnapshot(StoredWith({})), false);
    EXPECT_EQ(fromCloud.ToJson(), kStored);

    // With true the record is taken over as this build's own: the database version becomes 1 and
    // the app version the current one. With false, as above, both stay as stored.
    fromCloud.FromSnapShot(DataSnapshot(StoredWith({})), true);
    EXPECT_EQ(fromCloud.ToTransactionData(), StoredWith({{"/dbVersion", 1}, {"/appVersion", "6.03"}}));
}

TEST_F(RemoteUserInfoTest, ComparesVersionAndContentApart) {
    // The commit timestamp and counter make up the version, and most other fields the content. A
    // difference in version alone is Comparable, in content alone Changed, and in both Conflict.
    // Register date, app version, database version and total draws count as neither. The point
    // case is one below the stored value and would look equal if compared as doubles. The last
    // case is a Conflict without any difference in content: its counter is 0 and its register date
    // empty.
    const std::pair<boost::json::object, RemoteUserInfoCompare> cases[] = {
        {{}, Identical},
        {{{"/registerDate", "2020-01-01"}, {"/appVersion", "1.00"}, {"/dbVersion", 9}}, Identical},
        {{{"/recordUserInfo/totalDraw", 0}}, Identical},
        {{{"/commitTimestamp", 1}}, Comparable},
        {{{"/commitCounter", 1}}, Comparable},
        {{{"/nickName", "나"}}, Changed},
        {{{"/money", 1}}, Changed},
        {{{"/otherMoney", 1}}, Changed},
        {{{"/point", 9007199254740992}}, Changed},
        {{{"/level", 1}}, Changed},
        {{{"/playCount", 1}}, Changed},
        {{{"/policyTerms", false}}, Changed},
        {{{"/pushNotificationEnabled", true}}, Changed},
        {{{"/withGPGS", false}}, Changed},
        {{{"/multipleFreeCount", 0}}, Changed},
        {{{"/recordUserInfo/winGo", 0}}, Changed},
        {{{"/commitCounter", 1}, {"/money", 1}}, Conflict},
        {{{"/commitCounter", 0}, {"/registerDate", ""}}, Conflict},
    };
    for (const auto& [changes, expected] : cases) {
        RemoteUserInfo other;
        other.FromSnapShot(DataSnapshot(StoredWith(changes)), false);
        EXPECT_EQ(user.CompareTo(other), expected) << changes;
    }
}

TEST_F(RemoteUserInfoTest, UnreadableCacheChangesNothing) {
    // The faults sit in different places, one of them in the nested record and one in the last
    // key, so that a reader that stores fields as it goes would already have stored some.
    const boost::json::object faults[] = {{{"/point", "much"}},
                                          {{"/recordUserInfo/totalLose_invalid", "x"}},
                                          {{"/multipleFreeCount", boost::json::array()}}};
    for (boost::json::object changes : faults) {
        // These values are readable, and none of them may reach the record when another field
        // fails.
        changes.insert({{"/nickName", "남"}, {"/money", 1}, {"/recordUserInfo/todayWin", 99}});
        EXPECT_THROW(user.FromJson(serialize(StoredWith(changes)), true), Gostop::JsonError) << changes;
    }
    // Text cut off in the middle is no JSON at all, and fails the same way as a bad field.
    EXPECT_THROW(user.FromJson(kStored.substr(0, 100), true), Gostop::JsonError);
    EXPECT_EQ(user.ToJson(), kStored);
    EXPECT_EQ(notifications, 0);
}

// Another program may have written the cloud's node: each field is read for itself, and one that cannot be read takes
// the device's value.
TEST_F(RemoteUserInfoTest, ACloudFieldThatCannotBeReadAsItStandsIsMendedAlone) {
    // The device's copy gets values of its own, so that a field taken from it can be told from the
    // stored one.
    RemoteUserInfo device = user;
    device.nickName = "기기";
    device.SetMoney(555);
    device.SetLevel(7);
    device.policyTerms = false;
    device.recordUserInfo.WinGo = 99;
    device.recordUserInfo.TotalDraw = 98;
    device.commitCounter = 1;

    using boost::json::value;
    // A number written as text or with a fraction is read but counts as mended: 31400.5 becomes
    // 31401. A whole number stored as a double, such as 1e3, is fine as it stands, and null reads
    // as 0. What play cannot make moves to the nearest bound: money -3 to 0, level 0 to 1,
    // 1000000.4 to the highest level. 4294967297 is 2^32 + 1 and would become level 1 if cut to 32
    // bits, so the device's level is used. An unreadable commit counter or timestamp becomes 0,
    // not the device's value.
    const struct {
        const char* pointer;
        value stored;
        value read; // null where the field is read as the device has it
        bool isMended;
    } cases[] = {
        {"/commitCounter", value(4294967297.0), value(4294967297), false},
        {"/money", value(1e3), value(1000), false},
        {"/money", value(31400.5), value(31401), true},
        {"/money", value("31400"), value(31400), true},
        {"/money", value("12345678901234567"), value(12345678901234567), true},
        {"/money", value(1e30), value(), true},
        {"/money", value(18446744073709551615u), value(), true},
        {"/money", value("lots"), value(), true},
        {"/money", value(true), value(), true},
        {"/money", value(nullptr), value(0), false},
        {"/money", value(-3), value(0), true},
        {"/money", value(9.1e18), value(Gostop::House::kMaxMoney), true},
        {"/level", value("2"), value(2), true},
        {"/level", value(4294967297), value(), true},
        {"/level", value(0), value(1), true},
        {"/level", value(1e6 + 0.4), value(RemoteUserInfo::kMostLevel), true},
        {"/playCount", value(-1), value(0), true},
        {"/otherMoney", value(-5), value(-5), false},
        {"/policyTerms", value("true"), value(), true},
        {"/nickName", value(7), value(), true},
        {"/registerDate", value(boost::json::object()), value(), true},
        {"/commitCounter", value("x"), value(0), true},
        {"/commitTimestamp", value(boost::json::array()), value(0), true},
        {"/recordUserInfo/winGo", value("x"), value(), true},
        {"/recordUserInfo/todayLose", value(-2), value(0), true},
        {"/recordUserInfo/todayDeltaMoney", value(-2), value(-2), false},
        {"/recordUserInfo", value(5), value(), true},
        {"/withGPGS", value(0), value(), true},
        {"/multipleFreeCount", value(2.5), value(3), true},
    };
    for (const auto& [pointer, stored, expected, isMended] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", pointer, serialize(stored)));
        RemoteUserInfo read;
        const std::vector<std::string> mends =
            read.FromSnapShot(DataSnapshot(StoredWith({{pointer, stored}})), false, device);
        // The list of mends is empty exactly when the field was read as it stood.
        EXPECT_EQ(mends.empty(), !isMended) << testing::PrintToString(mends);
        // For the nested record the pointer names the whole object, so a 5 in its place brings in
        // all of the device's counters, its 99 and 98 included.
        const boost::json::value asDevice = boost::json::value(device.ToTransactionData()).at_pointer(pointer);
        // The whole record is compared, so a mend that spilled over into a neighbouring field
        // would fail here.
        EXPECT_EQ(read.ToTransactionData(), StoredWith({{pointer, expected.is_null() ? asDevice : expected}}));
    }
}

// The device's copy and the cloud's are one record in two places: what one reads as a value, the other reads alike.
// What the cloud cannot read takes the device's value; a copy on the device that holds it is damaged.
TEST_F(RemoteUserInfoTest, TheDeviceAndTheCloudReadEachValueAlike) {
    RemoteUserInfo device = user;
    device.SetMoney(555);
    device.SetLevel(7);
    device.policyTerms = false;

    using boost::json::value;
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The range is checked after
    // rounding: 2147483647.5 becomes 2147483648, one more than an int holds, and cannot be read.
    // Numbers may come as text, even with spaces around them, but a flag has to be a real true or
    // false; neither 1 nor "true" will do.
    const struct {
        const char* pointer;
        value stored;
        value read; // null where the value cannot be read
    } cases[] = {
        {"/commitCounter", value(9.0), value(9)},
        {"/money", value(31400.5), value(31401)},
        {"/money", value(-31400.5), value(0)}, // read as -31401, which play never makes
        {"/money", value("31400"), value(31400)},
        {"/money", value(" 31400.5 "), value(31401)},
        {"/money", value("12345678901234567"), value(12345678901234567)},
        {"/money", value(1e30), value()},
        {"/money", value(18446744073709551615u), value()},
        {"/money", value("lots"), value()},
        {"/money", value(true), value()},
        {"/level", value("2"), value(2)},
        {"/level", value(2.5), value(3)},
        {"/level", value(4294967297), value()},
        {"/level", value(2147483647.5), value()},
        {"/policyTerms", value("true"), value()},
        {"/policyTerms", value(1), value()},
        {"/policyTerms", value(false), value(false)},
        {"/nickName", value(7), value()},
        {"/recordUserInfo/winGo", value(17.0), value(17)},
        {"/recordUserInfo/winGo", value("x"), value()},
        {"/recordUserInfo/todayWin", value(4294967297), value()},
        {"/recordUserInfo/todayDeltaMoney", value(-2.5), value(-3)},
        {"/multipleFreeCount", value("2"), value(2)},
        {"/withGPGS", value(0), value()},
    };
    for (const auto& [pointer, stored, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", pointer, serialize(stored)));
        const boost::json::value record = StoredWith({{pointer, stored}});
        RemoteUserInfo fromCloud;
        fromCloud.FromSnapShot(DataSnapshot(record), false, device);
        const boost::json::value cloudRead = boost::json::value(fromCloud.ToTransactionData()).at_pointer(pointer);
        RemoteUserInfo fromDevice = device;
        // Here the two readers part: the cloud's falls back on the device's value, while the
        // device's has nothing to fall back on and throws.
        if (expected.is_null()) {
            EXPECT_EQ(cloudRead, boost::json::value(device.ToTransactionData()).at_pointer(pointer));
            EXPECT_THROW(fromDevice.FromJson(serialize(record), false), Gostop::JsonError);
            continue;
        }
        fromDevice.FromJson(serialize(record), false);
        EXPECT_EQ(cloudRead, expected);
        EXPECT_EQ(boost::json::value(fromDevice.ToTransactionData()).at_pointer(pointer), expected);
    }
}

TEST_F(RemoteUserInfoTest, ARecordIsMendedWhereItIsReadAndWhatPlayMakesIsLeft) {
    // Reading mends the level and the counter, but leaves the opponent's money at -1, since play
    // can take it below zero.
    user.FromJson(serialize(StoredWith({{"/level", 0}, {"/recordUserInfo/winGo", -4}, {"/otherMoney", -1}})), true);
    EXPECT_EQ(user.Level(), 1);
    EXPECT_EQ(user.recordUserInfo.WinGo, 0);
    EXPECT_EQ(user.OtherMoney(), -1);
    EXPECT_EQ(user.Flaw(), "");

    // Setting a value in memory does not mend it, so a record can hold a flaw until someone asks
    // for it to be mended.
    user.SetLevel(0);
    user.playCount = -1;
    // Flaw names the first flaw alone, though the play count is wrong as well; MendFlaws below
    // returns one line for each and corrects both.
    EXPECT_EQ(user.Flaw(), "level 0 is outside 1 to 999999; the nearest that play makes is 1");
    EXPECT_EQ(user.Level(), 0) << "a look changes nothing";
    EXPECT_THAT(user.MendFlaws(), testing::ElementsAre(testing::HasSubstr("level 0"),
                                                       "playCount -1 is negative; the nearest that play makes is 0"));
    EXPECT_EQ(user.Flaw(), "");
}

TEST_F(RemoteUserInfoTest, OlderCacheKeepsWhatItLacksButTheCloudResetsIt) {
    boost::json::object older = StoredWith({}).as_object();
    for (const auto* key : {"recordUserInfo", "withGPGS", "multipleFreeCount"})
        older.erase(key);
    // The running streak has no key in the stored record, so neither reader can bring it back or
    // overwrite it.
    user.recordUserInfo.WinningStreak = 4;

    // Keys missing from the device's text leave the values in memory alone, so the record still
    // writes out in full.
    user.FromJson(serialize(older), false);
    EXPECT_EQ(user.ToJson(), kStored);

    // Keys missing from the cloud's node go back to their defaults instead. The streak of 4
    // survives even this, and Equals does not look at it.
    user.FromSnapShot(DataSnapshot(older), false);
    EXPECT_FALSE(user.withGPGS);
    EXPECT_EQ(user.multipleFreeCount, 0);
    EXPECT_TRUE(user.recordUserInfo.Equals({}));
    EXPECT_EQ(user.recordUserInfo.WinningStreak, 4);
}

// The fingerprint tells each write of the device apart by what the player made of the record, and by nothing that
// every boot works out again or that a write stamps on it.
TEST_F(RemoteUserInfoTest, TheFingerprintIsOfThePlayersContentAlone) {
    // The caches of earlier runs hold it, so it is the same in every run.
    EXPECT_EQ(user.ContentHash(), 0xeede'1dda'08de'70beULL) << std::hex << user.ContentHash();
    // The fingerprint is narrower than CompareTo: withGPGS and today's counters leave it
    // unchanged, though a change of withGPGS alone makes CompareTo answer Changed.
    const std::pair<boost::json::object, bool> cases[] = {
        {{{"/money", 1}}, true},
        {{{"/nickName", "다른이름"}}, true},
        {{{"/level", 43}}, true},
        {{{"/playCount", 78}}, true},
        {{{"/pushNotificationEnabled", true}}, true},
        {{{"/multipleFreeCount", 3}}, true},
        {{{"/recordUserInfo/totalWin", 6}}, true},
        {{{"/registerDate", "2025-01-01 00:00:00 +09:00"}}, false},
        {{{"/appVersion", "9.99"}}, false},
        {{{"/dbVersion", 7}}, false},
        {{{"/commitCounter", 1}}, false},
        {{{"/withGPGS", false}}, false},
        {{{"/recordUserInfo/todayWin", 9}, {"/recordUserInfo/lastUpdateDate", 20300101}}, false},
        {{{"/recordUserInfo/totalDraw", 1}}, false},
    };
    for (const auto& [changes, isOther] : cases) {
        SCOPED_TRACE(serialize(changes));
        RemoteUserInfo changed;
        changed.FromJson(serialize(StoredWith(changes)), false);
        EXPECT_EQ(changed.ContentHash() != user.ContentHash(), isOther);
    }
}

// Both readers take the list as it stands; it is no content, and a copy of an earlier build has none.
TEST_F(RemoteUserInfoTest, BothReadersKeepTheEventsAndTheyAreNoContent) {
    const boost::json::value events = boost::json::parse(R"(["00000000000000a1","ffffffffffffffff"])");
    // The key is new to the stored record, so it is added here by hand; StoredWith could not do
    // it.
    boost::json::object stored = StoredWith({}).as_object();
    stored["eventIds"] = events;
    RemoteUserInfo cached;
    cached.FromJson(serialize(stored), false);
    RemoteUserInfo fromCloud;
    fromCloud.FromSnapShot(DataSnapshot(stored), false);
    for (const RemoteUserInfo* read : {&cached, &fromCloud}) {
        EXPECT_EQ(read->eventIds.ToJson(), events.as_array());
        EXPECT_EQ(read->ToTransactionData().at("eventIds"), events);
        EXPECT_EQ(read->CompareTo(user), Identical);
        EXPECT_EQ(read->ContentHash(), user.ContentHash());
    }
    // A record stored without the list does not know its events, and writes no key rather than an
    // empty list. That keeps it apart from a new record, whose list is empty but known.
    EXPECT_FALSE(user.eventIds.IsKnown());
    EXPECT_FALSE(user.ToTransactionData().contains("eventIds"));
    EXPECT_TRUE(RemoteUserInfo().eventIds.IsKnown());
}

TEST_F(RemoteUserInfoTest, MissingNodeAndEmptyCacheEmptyTheRecord) {
    RemoteUserInfo cached = user;
    // Empty text is not a damaged cache: it empties the record without throwing, just as a missing
    // node does, and the level returns to 1, not 0.
    cached.FromJson("", true);
    user.FromSnapShot({}, true);
    EXPECT_TRUE(user.IsEmpty());
    EXPECT_EQ(user.Level(), 1);
    EXPECT_EQ(user.ToJson(), RemoteUserInfo().ToJson());
    EXPECT_EQ(cached.ToJson(), user.ToJson());
}

TEST_F(RemoteUserInfoTest, EmptyingAnnouncesTheLostWinsEvenWithoutMoneyOrLevel) {
    RemoteUserInfo& live = GameData::UserInfo();
    live.recordUserInfo.SetTotalWin(5);
    // Starting from 5 rather than 0 makes a missing notification fail the test.
    int shownWins = 5;
    // The listener reads the wins during the call, so they must be cleared before the
    // announcement. No money or level is set here, so the announcement cannot hang on a change of
    // either.
    live.OnValueChanged(&listener, [&] { shownWins = live.recordUserInfo.TotalWin(); });
    live.SetAsEmpty();
    EXPECT_EQ(shownWins, 0);
}

TEST_F(RemoteUserInfoTest, CopyKeepsListenersAndTheRunningGamesTallies) {
    user.historyRecordInfo.MyJjockCount = 2;
    // Copying a record onto itself must not lose anything on the way, and still announces once.
    user.CopyFrom(user);
    EXPECT_EQ(user.ToJson(), kStored);
    EXPECT_EQ(notifications, 1);

    RemoteUserInfo other;
    other.FromSnapShot(DataSnapshot(StoredWith({{"/money", 5}, {"/level", 6}, {"/recordUserInfo/totalWin", 0}})),
                       false);
    other.recordUserInfo.LastScore = {7, 9};
    user.CopyFrom(other);
    // The second copy, with new money, level and wins, adds three notifications to the one above.
    EXPECT_EQ(notifications, 4);
    EXPECT_EQ(user.ToJson(), other.ToJson());
    // The last scores come along although the stored text has no key for them, while the tallies
    // of the running game stay the receiver's own.
    EXPECT_THAT(user.recordUserInfo.LastScore, testing::ElementsAre(7, 9));
    EXPECT_EQ(user.historyRecordInfo.MyJjockCount, 2);
}

TEST(RegisterDateTest, IsKoreanTimeAndTheEarlierReadableOneWins) {
    // The moment is 16:00 on 9 March in UTC; nine hours more make it 01:00 the next day, and the
    // 123 milliseconds are dropped.
    const std::string early = ServerTime::ToRemoteTimeString(1'710'000'000'123);
    const std::string late = ServerTime::ToRemoteTimeString(1'710'000'001'000);
    EXPECT_EQ(early, "2024-03-10 01:00:00 +09:00");
    // The order of the arguments does not matter. Text that is no date loses to one that is, and
    // two unreadable ones give an empty string.
    EXPECT_EQ(ServerTime::GetEarlyDate(early, late), early);
    EXPECT_EQ(ServerTime::GetEarlyDate(late, early), early);
    EXPECT_EQ(ServerTime::GetEarlyDate("", late), late);
    EXPECT_EQ(ServerTime::GetEarlyDate(late, "some day"), late);
    EXPECT_EQ(ServerTime::GetEarlyDate("some day", ""), "");
}

} // namespace
