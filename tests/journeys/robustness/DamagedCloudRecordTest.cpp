// The whole app on a cloud record that another program has spoilt in one field, or that holds a value no play makes.
#include "journeys/boot/BootTest.h"
#include "platform/Troubles.h"

#include <QFile>

using namespace testing;

namespace {

constexpr const char* kMended = "잘못된 값이 있어 바로잡았습니다";

// Each test plays one game into the cloud, closes the app, edits the record in the cloud file
// directly and starts the app again. PlayAGameIntoTheCloud has to run first, because it fills
// m_database and m_path, which Spoil and Node use to find the record.
class DamagedCloudRecordTest : public BootTest {
protected:
    // Sets one field of the player's cloud record, or removes it where `value` is none.
    void Spoil(const std::string& field, std::optional<boost::json::value> value) const {
        Platform::CloudServer cloud(options.cloudFile);
        boost::json::value record = cloud.documents.Get(m_database, m_path).Value();
        // A slash leads into a nested object: "recordUserInfo/totalWin" changes the key "totalWin"
        // of the object "recordUserInfo", while "money" has no slash and is changed in the record
        // itself. One level is all this can reach, since the part before the last slash is looked
        // up as a single key.
        const std::size_t slash = field.rfind('/');
        // A reference into `record`, so that the change below is part of what Put writes back.
        boost::json::object& parent =
            slash == std::string::npos ? record.as_object() : record.at(field.substr(0, slash)).as_object();
        const std::string key = slash == std::string::npos ? field : field.substr(slash + 1);
        if (value)
            parent[key] = *value;
        else
            parent.erase(key);
        cloud.documents.Put(m_database, m_path, record);
    }

    Platform::DataSnapshot Node() const {
        return Platform::CloudServer(options.cloudFile).documents.Get(m_database, m_path);
    }
    std::string RawRecord() const { return Node().GetRawJsonValue(); }
    // Also while the app is closed.
    RemoteUserInfo StoredRecord() const {
        RemoteUserInfo record;
        record.FromSnapShot(Node(), false);
        return record;
    }

    // Empty when nothing was set aside, so comparing it with a spoilt record fails in that case
    // too.
    QByteArray Kept() const {
        QFile file(folder.filePath("cloud-record.damaged"));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Database and path are read while the app still runs. The wait for a count of 1 comes before
    // Stop, so that there is a record in the cloud to spoil.
    void PlayAGameIntoTheCloud() {
        OpenTable();
        ASSERT_TRUE(PlayGames(1));
        m_database = FirebaseManager::StartOptions().DatabaseUrl;
        m_path = "users/" + UserId();
        ASSERT_TRUE(driver.WaitUntil([&] { return CloudRecord().playCount == 1; }));
        Stop();
    }

    std::string m_database;
    std::string m_path;
};

TEST_F(DamagedCloudRecordTest, EachSpoiltFieldIsMendedOnceAndEveryGameIsKept) {
    ASSERT_NO_FATAL_FAILURE(PlayAGameIntoTheCloud());

    using boost::json::value;
    // `isTold` says whether the player must see the notice. Not every repair is announced: a
    // missing `money`, a null `point` and a negative `otherMoney` are put right in silence, while
    // a missing `level` is told.
    const struct {
        std::string field;
        std::optional<value> damage;
        bool isTold;
    } damages[] = {
        {"commitCounter", value(0.0), false}, // replaced by the record's own counter below
        {"commitCounter", value("x"), true},
        {"commitTimestamp", value("1e3"), true},
        {"money", value(31400.5), true},
        {"money", value(1e30), true},
        {"money", value(-500), true},
        {"money", std::nullopt, false},
        {"point", value(nullptr), false},
        {"level", value("2"), true},
        {"level", value(0), true},
        {"level", value(4294967297), true},
        {"level", std::nullopt, true},
        {"playCount", value(true), true},
        {"playCount", value(-2), true},
        {"otherMoney", value(-1), false},
        {"policyTerms", value("true"), true},
        {"nickName", value(7), true},
        {"registerDate", value(boost::json::object()), true},
        {"recordUserInfo", value("none"), true},
        {"recordUserInfo/totalWin", value(0.5), true},
        {"recordUserInfo/todayLose", value(-1), true},
        {"withGPGS", value(1), true},
        {"multipleFreeCount", value(boost::json::array()), true},
    };
    // The bindings are copies, so `damage` can be replaced for one row although the table is
    // const.
    for (auto [field, damage, isTold] : damages) {
        SCOPED_TRACE(field + " " + (damage ? serialize(*damage) : "missing"));
        // The rounds build on one another, each adding a game, so what to expect is read anew from
        // the cloud before each damage.
        const RemoteUserInfo before = StoredRecord();
        // The counter keeps its value and only changes its JSON type, for example from 3 to 3.0,
        // which must not count as damage.
        if (field == "commitCounter" && !isTold)
            damage = value(static_cast<double>(before.commitCounter));
        Spoil(field, damage);
        // Taken after the damage and before the launch: the file set aside must hold exactly this
        // text.
        const QByteArray spoilt = QByteArray::fromStdString(RawRecord());
        OpenTable();
        // Holds for the rows that spoil `playCount` itself as well: the count has to be the one
        // from before the damage.
        EXPECT_EQ(GameData::UserInfo().playCount, before.playCount);
        if (isTold) {
            EXPECT_TRUE(Sees(kMended));
            Snap("mended");
            EXPECT_TRUE(driver.Tap("ok"));
            driver.Wait(1000);
            EXPECT_FALSE(driver.Sees(kMended));
            EXPECT_EQ(Kept(), spoilt);
            // The mended record is written back, so the next launch has nothing to mend.
            EXPECT_TRUE(driver.WaitUntil([&] { return RawRecord() != spoilt.toStdString(); }));
        } else {
            driver.Wait(1000);
            EXPECT_FALSE(driver.Sees(kMended));
        }
        EXPECT_EQ(Platform::Troubles::Get().Unseen(), std::nullopt);
        EXPECT_GE(GameData::UserInfo().Level(), 1);

        // Play goes on, and its games reach the cloud.
        ASSERT_TRUE(PlayGames(1));
        // One more than before the damage, so the mended record goes on counting from the right
        // number.
        EXPECT_TRUE(driver.WaitUntil([&] { return CloudRecord().playCount == before.playCount + 1; }));
        EXPECT_EQ(CloudRecord().CompareTo(GameData::UserInfo()), RemoteUserInfoCompare::Identical);
        // Removed so that Kept() in the next round can only show that round's file.
        QFile::remove(folder.filePath("cloud-record.damaged"));
        Stop();
    }
}

// Another device wrote last, so its record is taken unasked: a field of it that cannot be read keeps this device's
// value, never a new player's.
TEST_F(DamagedCloudRecordTest, AFieldSpoiltInAnotherDevicesRecordKeepsThisDevicesValue) {
    ASSERT_NO_FATAL_FAILURE(PlayAGameIntoTheCloud());

    // The other device's record counts 1 + 3 = 4 games and holds 12'345 more money. Its count is
    // then made unreadable, so the launch must take the money from the cloud and yet show 1 game,
    // neither 4 nor 0.
    RemoteUserInfo theirs = StoredRecord();
    theirs.playCount += 3;
    theirs.SetMoney(theirs.Money() + 12'345);
    theirs.commitCounter += 1;
    theirs.deviceWrites.Set("tablet", 4);
    Platform::CloudServer(options.cloudFile).documents.Put(m_database, m_path, theirs.ToTransactionData());
    Spoil("playCount", boost::json::value("lots"));
    OpenTable();
    EXPECT_TRUE(Sees(kMended));
    EXPECT_TRUE(driver.Tap("ok"));
    EXPECT_FALSE(driver.FindControl("useRemote").has_value()) << "nothing to choose between";
    EXPECT_EQ(GameData::UserInfo().Money(), theirs.Money());
    EXPECT_EQ(GameData::UserInfo().playCount, 1);
}

} // namespace
