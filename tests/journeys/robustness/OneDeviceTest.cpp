// A player alone on one device keeps every finished game whatever befalls the cloud's copy, and is never asked to
// choose between two records.
#include "journeys/boot/BootTest.h"

namespace {

class OneDeviceTest : public BootTest {
protected:
    // Plays on by taps, which never answer the conflict dialog: a table held up by it stalls.
    void Play(int games) {
        ASSERT_TRUE(PlayGames(games)) << (driver.FindControl("useLocal") ? "the conflict dialog" : "a stalled table");
    }

    // Gives what deletes the player's record in the cloud, also once the app has stopped.
    std::function<void()> RecordDeleter() const {
        return [file = options.cloudFile, database = FirebaseManager::StartOptions().DatabaseUrl,
                node = "users/" + UserId()] { Platform::CloudServer(file).documents.Put(database, node, nullptr); };
    }

    // The cloud comes to hold every game, and so does the next launch, with no dialog on the way.
    void ExpectEveryGameKept(std::string_view shot) {
        const int games = GameData::UserInfo().playCount;
        EXPECT_TRUE(driver.WaitUntil([&] { return CloudRecord().playCount == games; }, 20'000));
        EXPECT_FALSE(driver.FindControl("useLocal"));
        Launch();
        ASSERT_TRUE(ReachesTable());
        EXPECT_EQ(GameData::UserInfo().playCount, games);
        EXPECT_TRUE(WaitForMyTurn());
        Snap(shot);
    }
};

TEST_F(OneDeviceTest, ARecordDeletedUnderARunningDeviceIsWrittenBack) {
    OpenTable();
    Play(1);
    RecordDeleter()();
    Play(1);
    ExpectEveryGameKept("deleted-under-device");
}

TEST_F(OneDeviceTest, ARecordDeletedWhileTheAppIsClosedIsWrittenBack) {
    OpenTable();
    Play(1);
    ASSERT_TRUE(driver.WaitUntil([&] { return CloudRecord().playCount == 1; }));
    const auto deleteRecord = RecordDeleter();
    const std::string player = UserId();
    Stop();
    deleteRecord();
    // With the record, the cloud has lost the player's consent, so the terms are asked for once more.
    Launch();
    ASSERT_TRUE(PassBoot());
    EXPECT_EQ(UserId(), player);
    EXPECT_EQ(GameData::UserInfo().playCount, 1);
    EXPECT_TRUE(driver.WaitUntil([&] { return CloudRecord().playCount == 1; }));
    Play(1);
    ExpectEveryGameKept("deleted-while-closed");
}

TEST_F(OneDeviceTest, WritesThatStallForTwoGamesAndLandLateAreTheDevicesOwn) {
    OpenTable();
    Fault("stall database.write always");
    Play(2);
    Fault("clear");
    Play(1);
    ExpectEveryGameKept("late-writes");
}

} // namespace
