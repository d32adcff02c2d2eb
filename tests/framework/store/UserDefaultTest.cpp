/*
 * Checks how typed settings become string keys and values in the key-value store. A key is built
 * from the setting's name, the build and, for most settings, the user id, so the tests change user
 * or build and then look at the raw store. The record is also encrypted with a key derived from
 * the user id, and the last tests damage the stored value to see what a read gives back.
 */
#include "framework/store/UserDefault.h"

#include "framework/environment/ZPH_Environment.h"
#include "framework/store/Cipher.h"
#include "host/Clock.h"
#include "host/store/KeyValueStore.h"
#include "support/AppTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using enum UserDefault::eKEY_BOOL;

namespace {

constexpr auto kCache = UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_CACHE;
constexpr auto kCount = UserDefault::eKEY_LONG::MISSION_COUNT;

class UserDefaultTest : public AppTest {
protected:
    void OnStarted() override {
        // The id is read at each call, so a test switches users just by assigning to the member.
        UserDefault::SetUserIdSource([this] { return user; });
    }

    static Host::KeyValueStore& Store() { return Host::KeyValueStore::Instance(); }

    std::string user;
};

TEST_F(UserDefaultTest, KeysSeparateUsersAndBuildsButShareTheDeviceFlags) {
    UserDefault::SetBool(SFX_ON, false);
    user = "ann";
    UserDefault::SetBool(BGM_ON, false);
    UserDefault::SetBool(LOCAL_TERMS, true);
    UserDefault::SetBool(LOCAL_APP_INIT, true);
    // The default of -1 tells a stored 0 from a key that is absent. With no user id, EMPTY takes
    // its place in the key.
    EXPECT_EQ(Store().GetInt("SFX_ON_LIVE_EMPTY", -1), 0);
    EXPECT_EQ(Store().GetInt("BGM_ON_LIVE_ann", -1), 0);
    EXPECT_EQ(Store().GetInt("LOCAL_TERMS_LIVE"), 1);
    // Only the nameless user turned this off, so ann still gets the default, which is on.
    EXPECT_TRUE(UserDefault::GetBool(SFX_ON));
    UserDefault::SetString(UserDefault::eKEY_STRING::LEAVING_USER, "guest");
    EXPECT_EQ(Store().GetString("LEAVING_USER_LIVE"), "guest");

    user = "bob";
    EXPECT_TRUE(UserDefault::GetBool(BGM_ON));
    EXPECT_TRUE(UserDefault::GetBool(LOCAL_TERMS));
    EXPECT_EQ(UserDefault::GetString(UserDefault::eKEY_STRING::LEAVING_USER), "guest");
    // Despite the prefix it shares with LOCAL_TERMS, this flag belongs to one user: ann set it and
    // bob reads false.
    EXPECT_FALSE(UserDefault::GetBool(LOCAL_APP_INIT));

    options.isRelease = false;
    Start();
    EXPECT_FALSE(UserDefault::GetBool(LOCAL_TERMS));
    Store().SetInt("BGM_ON_QA_bob", 2);
    // The default is true, so false here shows that the 2 was read and that being nonzero is not
    // enough to count as on.
    EXPECT_FALSE(UserDefault::GetBool(BGM_ON));
}

TEST_F(UserDefaultTest, CountersAreSavedAtOnceSaturateAndSurviveNonsense) {
    EXPECT_EQ(UserDefault::IncreaseLongAndSave(kCount), 1);
    // A second store opened on the same file sees the count, so it reached the disk without a call
    // to Save. Longs are kept as text.
    EXPECT_EQ(Host::KeyValueStore(folder.filePath("settings.json")).GetString("MISSION_COUNT_LIVE_EMPTY"), "1");

    constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
    UserDefault::SetLong(kCount, kLargest);
    EXPECT_EQ(UserDefault::IncreaseLongAndSave(kCount), kLargest);

    Store().SetString("MISSION_COUNT_LIVE_EMPTY", "12abc");
    // Text with a numeric start is rejected as a whole: the result is 0, not 12.
    EXPECT_EQ(UserDefault::GetLong(kCount), 0);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(EndsWith("key=MISSION_COUNT string=12abc")));
}

TEST_F(UserDefaultTest, ADayEndsAtLocalMidnight) {
    constexpr auto kWin = UserDefault::eKEY_DATE::LAST_WIN_DATE;
    Host::Clock::SetNow({QDate(2030, 12, 31), QTime(23, 59, 59)});
    // Gives today as a yyyymmdd number while the stored date is another day, and 0 once it is
    // today. The wait below crosses midnight from one second before it.
    EXPECT_EQ(UserDefault::CheckToday(kWin), 2030'12'31);
    UserDefault::SetDate(kWin, 2030'12'31);
    EXPECT_EQ(UserDefault::CheckToday(kWin), 0);
    driver.Wait(1100);
    EXPECT_EQ(UserDefault::CheckToday(kWin), 2031'01'01);
}

TEST_F(UserDefaultTest, TheRecordIsEncryptedWhateverTheLengthOfTheUserId) {
    const std::string record = R"({"money":1000})";
    const std::string pad = ZPH_Environment::Instance().KeyAppender;
    // The key must be 32 characters. A short id is filled up from the appender (3 + 29), one of 32
    // is used as it is, and a longer one is cut.
    const std::pair<std::string, std::string> usersAndKeys[] = {
        {"ann", "ann" + pad.substr(0, 29)},
        {std::string(32, 'a'), std::string(32, 'a')},
        {std::string(40, 'b'), std::string(32, 'b')},
    };
    for (const auto& [id, key] : usersAndKeys) {
        user = id;
        EXPECT_EQ(UserDefault::GetString(kCache), "");
        UserDefault::SetString(kCache, record);
        EXPECT_EQ(Store().GetString("USER_LOCAL_CACHE_LIVE_" + id), Cipher(256, {}).Encode(record, key));
        EXPECT_EQ(UserDefault::GetString(kCache), record);
    }
}

TEST_F(UserDefaultTest, PlainTextIsNeitherReadNorWrittenAsTheRecord) {
    Store().SetString("USER_LOCAL_CACHE_LIVE_EMPTY", R"({"money":999999})");
    EXPECT_EQ(UserDefault::GetString(kCache), "");

    Store().DeleteAll();
    // With neither a user id nor an appender no full-length key can be made, so nothing may be
    // stored at all.
    ZPH_Environment::Instance().KeyAppender.clear();
    UserDefault::SetString(kCache, "secret");
    EXPECT_EQ(Store().GetString("USER_LOCAL_CACHE_LIVE_EMPTY"), "");
    EXPECT_EQ(driver.TakeErrors().size(), 2);
}

// The other file's copy of a value stands in for a garbled one, and never for one that was removed since.
TEST_F(UserDefaultTest, TheOtherFilesValueStandsInOnlyForAGarbledOne) {
    UserDefault::SetString(kCache, "record");
    UserDefault::Save();
    const std::string stored = Store().GetString("USER_LOCAL_CACHE_LIVE_EMPTY");
    Stop();
    QFile file(folder.filePath("settings.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The stored text is Base64 and stands in the JSON unescaped, so a plain byte replacement
    // finds it.
    const QByteArray garbled = file.readAll().replace(stored.c_str(), "garbled");
    file.seek(0);
    file.write(garbled);
    // The new content is shorter, and without the cut the old tail would follow it and break the
    // JSON.
    file.resize(garbled.size());
    file.close();
    Start();
    EXPECT_THAT(UserDefault::GetStoredCopies(kCache), ElementsAre("garbled", stored));
    EXPECT_EQ(UserDefault::Decrypt("garbled"), std::nullopt);
    EXPECT_EQ(UserDefault::Decrypt(stored), "record");

    UserDefault::SetString(kCache, "");
    const std::vector<std::string> copies = UserDefault::GetStoredCopies(kCache);
    // Storing an empty value leaves one copy, so the older record cannot come back through the
    // other file.
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(UserDefault::Decrypt(copies[0]), "");
}

} // namespace
