/*
 * Takes a player's record from the legacy database over into the present one and checks its
 * values, its single run and its retries. SetUp leaves an earlier session in a device file and a
 * legacy document under the same user id. AdoptEarlierUser connects and finds that user, after
 * which Migrate or a fetch does the takeover. A test that needs another legacy record puts it at
 * m_legacyPath before adopting the user. The locations reported by the migrated event are gathered
 * in logs.
 */
#include "Game/Data/ServerTime.h"
#include "online/CloudTest.h"
#include "online/record/LegacyRecord.h"
#include "platform/local/cloud/LocalCloud.h"

#include <boost/json.hpp>

namespace {

using enum FirebaseError;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// The values sit at the edges of the conversion. The money does not fit in 32 bits and must
// survive whole, while the level is 2^32 + 7 and must come out as 7. The registration at 23:10 UTC
// on 5 March is 08:10 on 6 March at +09:00, and 23:59 on 1 December at GMT-12:00 is 11:59 UTC on 2
// December.
constexpr const char* kLegacyRecord = R"j({
    "PlayerMoney": 9000000000, "Point": 12, "AIMoney": 500, "Level": 4294967303, "PlayCount": 30, "Win": 20, "Lose": 9,
    "Draw": 1, "TotalMilgiCount": 3, "BacksiesCount": 2, "PushNotificationEnabled": true,
    "AchievementData": {"ChodanCount": 4, "FeeStealCount": 60},
    "RegisterDate": "Tue Mar 05 2019 23:10:00 GMT+0000 (Coordinated Universal Time)",
    "LastActivityDate": "Sun Dec 01 2019 23:59:00 GMT-12:00"})j";

class MigrationTest : public CloudTest {
protected:
    // The earlier installation has left its user signed in on the device, and a record in the legacy database.
    void SetUp() override {
        CloudTest::SetUp();
        const auto session = Server().accounts.SignIn(Platform::Credential::Google(TokenOf("hana")));
        Platform::DeviceFile(options.dataDir / Platform::LocalCloud::kEarlierSignInFile)
            .Set(Platform::LocalAuth::kSessionKey, boost::json::value_from(session));
        m_legacyPath = "app/birch/users/" + session.user.UserId;
        Server().documents.Put(ZPH_Environment::Instance().DatabaseOldUrlLive, m_legacyPath,
                               boost::json::parse(kLegacyRecord));
    }

    // The handler is added only after the user has been found and checked, so logs holds what is
    // reported from then on. A failed ASSERT leaves this helper but not the calling test.
    void AdoptEarlierUser() {
        ASSERT_EQ(Connect(), NoError);
        ASSERT_TRUE(Manager().FindOldUserInfo());
        Manager().CheckUserInfo();
        Manager().migrated.Add(
            [this](const std::string& location, const RemoteUserInfo&) { logs.push_back(location); });
    }

    bool Migrate() const { return Await(Manager().TryMigrationUserInfo("sync", false)); }

    std::vector<std::string> logs;
    std::string m_legacyPath;
};

TEST_F(MigrationTest, TheEarlierRecordIsTakenOverOnce) {
    AdoptEarlierUser();
    EXPECT_TRUE(Migrate());
    EXPECT_FALSE(Migrate());
    EXPECT_THAT(logs, ElementsAre("sync"));

    EXPECT_TRUE(AgreesWithCloud());
    EXPECT_EQ(Live().Money(), 9'000'000'000);
    EXPECT_EQ(Live().Level(), 7);
    EXPECT_EQ(Live().recordUserInfo.TotalWin(), 20);
    EXPECT_EQ(Live().recordUserInfo.TotalPeeSteal, 60);
    EXPECT_EQ(Live().registerDate, "2019-03-06 08:10:00 +09:00");
    // This date is kept in the machine's own time zone, so the expected number is worked out here;
    // the registration date above has a fixed +09:00 and can be written as text.
    EXPECT_EQ(Live().recordUserInfo.LastUpdateDate,
              QDateTime(QDate(2019, 12, 2), QTime(11, 59), Qt::UTC).toLocalTime().toString("yyyyMMdd").toInt());
    EXPECT_TRUE(GameData::localPolicyTermsData().LocalPushNotificationEnabled());
}

TEST_F(MigrationTest, MissingFieldsAndUnreadableDatesHaveDefaults) {
    RemoteUserInfo record;
    const boost::json::object legacy{{"RegisterDate", "yesterday"}, {"LastActivityDate", "Tue Mar 05 2019"}};
    LegacyRecord::Convert(Platform::DataSnapshot(legacy), 1000, record);
    // The conversion alone leaves a missing level at 0; the whole migration, in the next test,
    // ends at level 1. An unreadable registration date takes the time passed in, here 1000.
    EXPECT_EQ(record.Level(), 0);
    EXPECT_EQ(record.registerDate, ServerTime::ToRemoteTimeString(1000));
    EXPECT_EQ(record.recordUserInfo.LastUpdateDate, 0);
    EXPECT_EQ(LegacyRecord::Path(Vosk::ProjectType::Alder, "id"), "users/id");
}

// The earlier installation wrote no level for some players; they start at the first, as every new player does.
TEST_F(MigrationTest, AnEarlierRecordWithoutALevelIsTakenOverAtTheFirstLevel) {
    boost::json::object legacy = boost::json::parse(kLegacyRecord).as_object();
    legacy.erase("Level");
    Server().documents.Put(ZPH_Environment::Instance().DatabaseOldUrlLive, m_legacyPath, legacy);
    AdoptEarlierUser();
    EXPECT_TRUE(Migrate());
    EXPECT_EQ(Live().Level(), 1);
    EXPECT_EQ(Live().playCount, 30);
    EXPECT_TRUE(AgreesWithCloud());
}

// A field of the wrong kind once failed every fetch, and so every boot, for good.
TEST_F(MigrationTest, AnEarlierRecordWithASpoiltFieldIsTakenOverWithTheRest) {
    boost::json::object legacy = boost::json::parse(kLegacyRecord).as_object();
    // A number in text and a whole number in floating point are still read, as 9,000,000,000 and
    // 30. An array is not, so the wins fall to 0 while the other fields are kept.
    legacy["PlayerMoney"] = "9000000000";
    legacy["PlayCount"] = 30.0;
    legacy["Win"] = boost::json::array{20};
    legacy["PushNotificationEnabled"] = "yes";
    Server().documents.Put(ZPH_Environment::Instance().DatabaseOldUrlLive, m_legacyPath, legacy);
    AdoptEarlierUser();
    EXPECT_TRUE(Migrate());
    EXPECT_EQ(Live().Money(), 9'000'000'000);
    EXPECT_EQ(Live().playCount, 30);
    EXPECT_EQ(Live().Level(), 7);
    EXPECT_EQ(Live().recordUserInfo.TotalWin(), 0);
    EXPECT_TRUE(AgreesWithCloud());
}

TEST_F(MigrationTest, NoPlayerIsCreatedUntilAFailedMigrationHasBeenRetried) {
    AdoptEarlierUser();
    Fault("fail database.read 2");
    EXPECT_FALSE(Migrate());
    for (const char* fault : {"fail database.read 2", "fail database.write"}) {
        Fault(fault);
        EXPECT_EQ(Await(Manager().FetchUserInfo("login")), ServiceError) << fault;
        EXPECT_FALSE(InCloud(Node()).Exists());
    }
    EXPECT_THAT(driver.TakeErrors(), Each(HasSubstr("Migration Fail")));
    EXPECT_TRUE(logs.empty());

    // With the faults used up, the fetch itself completes the migration. The event names the
    // location "sync", although this call came from "login".
    EXPECT_EQ(Await(Manager().FetchUserInfo("login")), NoError);
    EXPECT_EQ(Live().playCount, 30);
    EXPECT_THAT(logs, ElementsAre("sync"));
}

TEST_F(MigrationTest, ARecordOnTheDeviceIsNotOverwritten) {
    AdoptEarlierUser();
    ASSERT_TRUE(Migrate());
    Play();
    PutInCloud(Node(), nullptr);

    Start();
    ASSERT_EQ(Connect(), NoError);
    // Connecting takes the legacy record over again, because the node was deleted. The cloud is
    // therefore back at 30 games while the device has 31, and the fetch has to ask which to keep.
    EXPECT_EQ(CloudRecord().playCount, 30);
    const auto fetch = Manager().FetchUserInfo("login");
    Choose(ResolveConflict::UseLocal);
    EXPECT_EQ(Await(fetch), NoError);
    EXPECT_EQ(CloudRecord().playCount, 31);
}

} // namespace
