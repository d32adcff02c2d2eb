/*
 * Checks that the live record on the device and its copy in the cloud stay in step through lost
 * connections, held-up writes, restarts and changes of user. SetUp boots a player; FinishGame
 * changes the live record, and Play commits the change as well. Fault breaks or delays the way to
 * the cloud, and the tests then compare the commit's result with both copies. A record's version
 * is its commitCounter with its commitTimestamp, and deviceWrites numbers the writes of each
 * device, by which a late write is told from a rival's.
 */
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/Clock.h"
#include "host/PlatformLog.h"
#include "host/store/KeyValueStore.h"
#include "online/CloudTest.h"
#include "online/OwnDataFailure.h"
#include "online/record/LocalRecord.h"
#include "online/record/UserInfoCommitter.h"
#include "platform/Services.h"
#include "platform/Troubles.h"

#include <limits>

namespace {

using enum FirebaseError;
using testing::ElementsAre;
using testing::HasSubstr;

class RecordSyncTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        ASSERT_EQ(Boot(), NoError);
    }

    // Gives a commit whose read is done and whose write is held up until the faults are cleared.
    Host::Task<RecordResult> StalledCommit() const {
        Fault("stall database.write");
        // The finished game gives the commit something to write; an unchanged record would end as
        // kNothingToDo without reaching the stalled write.
        FinishGame();
        auto commit = Manager().CommitIfUserInfo("ingame_result_0");
        driver.Wait(500);
        return commit;
    }
};

TEST_F(RecordSyncTest, ANewPlayerGetsTheWelcomeGrantAndEachChangeIsOneCommit) {
    // A copy from the cloud, taken before the first commit, so that the later counter and
    // timestamp can be compared with the starting ones.
    const RemoteUserInfo created = CloudRecord();
    EXPECT_EQ(created.nickName, "나");
    EXPECT_EQ(created.Money(), GameData::ServiceData().WelcomeMoney);
    EXPECT_EQ(created.Point(), GameData::ServiceData().WelcomePoint);
    EXPECT_EQ(created.OtherMoney(), -1);
    EXPECT_EQ(created.commitCounter, 0);

    EXPECT_EQ(Commit(), kNothingToDo);
    EXPECT_EQ(Play(), kWritten);
    EXPECT_EQ(Live().commitCounter, 1);
    EXPECT_GT(Live().commitTimestamp, created.commitTimestamp);
    EXPECT_TRUE(AgreesWithCloud());

    // Only the version differs, so the cloud's is taken without a question; and the counter wraps.
    PutInCloud(Node() + "/commitCounter", std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Commit(), kTakenFromCloud);
    EXPECT_EQ(Play(), kWritten);
    EXPECT_EQ(CloudRecord().commitCounter, 0);
}

TEST_F(RecordSyncTest, GamesPlayedOfflineArriveAfterARestartWithoutADialog) {
    Fault("offline");
    const double before = Host::Clock::Time();
    EXPECT_EQ(Play(), kNotWritten);
    // Being offline has to be noticed at once; a commit that waited for a time limit would hold up
    // the game.
    EXPECT_LT(Host::Clock::Time() - before, 0.1);

    Crash();
    // The crash ends the fault too, so it is set again here. It is left out before the last boot,
    // which reaches the cloud and delivers both games.
    Fault("offline");
    ASSERT_EQ(Boot(), NoError);
    EXPECT_EQ(Play(), kNotWritten);

    Crash();
    ASSERT_EQ(Boot(), NoError);
    EXPECT_EQ(CloudRecord().playCount, 2);
}

TEST_F(RecordSyncTest, PausingAndQuittingSaveTheRecordButNeverAnEmptyOne) {
    FinishGame();
    app->SetPaused(true);
    Crash();
    ASSERT_EQ(Boot(), NoError);
    // This second game is saved by the orderly quit in Start, where the first was saved by the
    // pause before the crash.
    FinishGame();

    Start();
    ASSERT_EQ(Connect(), NoError);
    // Only Connect has run, so no record has been fetched and the live one is still empty. Saving
    // it now would wipe out the two games on the device.
    app->SetPaused(true);
    Start();
    ASSERT_EQ(Boot(), NoError);
    EXPECT_EQ(Live().playCount, 2);
}

TEST_F(RecordSyncTest, CommitsQueueAndKeepWhatChangedWhileAWriteTravelled) {
    const auto first = StalledCommit();
    // The first write already carries one game; this one is played while that write is held. The
    // second commit has to wait its turn and then send it.
    FinishGame();
    const auto second = Manager().CommitIfUserInfo("menu_nick");
    const auto third = Manager().FetchUserInfo("debug");
    Fault("clear");

    EXPECT_EQ(Await(first), kWritten);
    // Confirming the first write must not put the live record back to the one game that was sent.
    EXPECT_EQ(Live().playCount, 2);
    EXPECT_EQ(Await(second), kWritten);
    EXPECT_EQ(Await(third), NoError);
    EXPECT_EQ(CloudRecord().commitCounter, 2);
    EXPECT_TRUE(AgreesWithCloud());
}

TEST_F(RecordSyncTest, AWriteThatTimesOutMayStillArriveAndThenConfirmsItself) {
    EXPECT_EQ(Await(StalledCommit()), kNotWritten);
    // The live counter moves only when a write is confirmed, so after the time limit it is still 0
    // although the write may yet land.
    EXPECT_EQ(Live().commitCounter, 0);
    Fault("clear");
    driver.Wait(100);
    // The late write has landed by now. The commit finds its own content in the cloud, sends
    // nothing and only takes over counter 1.
    EXPECT_EQ(Commit(), kNothingToDo);
    EXPECT_EQ(Live().commitCounter, 1);
    EXPECT_TRUE(AgreesWithCloud());
}

TEST_F(RecordSyncTest, ALateWriteNeverReplacesANewerOne) {
    EXPECT_EQ(Await(StalledCommit()), kNotWritten);
    // The stall holds a single write, so this one gets past it with two games. When the first is
    // let go, its one game must not replace them.
    EXPECT_EQ(Play(), kWritten);
    Fault("clear");
    driver.Wait(100);
    EXPECT_EQ(CloudRecord().playCount, 2);
}

TEST_F(RecordSyncTest, AWriteOvertakenByAnotherDeviceReconcilesAgain) {
    const auto commit = StalledCommit();
    // The copy includes the game just finished, so the two records differ in version alone and the
    // cloud's can be taken without a question.
    RemoteUserInfo theirs = Live();
    theirs.commitCounter = 1; // The counter that this device is waiting to see.
    PutInCloud(Node(), boost::json::object(theirs.ToTransactionData()));
    Fault("clear");
    EXPECT_EQ(Await(commit), kTakenFromCloud);
    EXPECT_EQ(CloudRecord().commitTimestamp, theirs.commitTimestamp);
}

TEST_F(RecordSyncTest, OnlyTheWrittenVersionConfirmsAWriteAndASecondIsRefused) {
    const auto start = FirebaseManager::StartOptions();
    UserInfoCommitter committer(*Platform::Services::Get().cloud->CreateApp(start)->GetDatabase(start.DatabaseUrl),
                                Node());
    // The counter equals the one already in the cloud and only the timestamp is new. A check of
    // the counter alone would confirm the held write before it had landed.
    RemoteUserInfo sameCounter = Live();
    ++sameCounter.commitTimestamp;
    Fault("stall database.write always");
    const auto write = committer.CommitForce(sameCounter, RecordVersion::Of(Live()));
    EXPECT_THAT([&] { committer.CommitForce(sameCounter, {}); },
                testing::ThrowsMessage<std::logic_error>("Under commiting userinfo"));
    try {
        // The call is repeated to look at the exception itself: a commit still running must not
        // count as a failure of the record's data, while the JsonError below does.
        committer.CommitForce(sameCounter, {});
        ADD_FAILURE() << "a second commit ran";
    } catch (const std::exception& failure) {
        EXPECT_FALSE(IsOwnDataFailure(failure)) << "a commit still running says nothing of the record";
    }
    EXPECT_TRUE(IsOwnDataFailure(Gostop::JsonError("9E0 is NOT long type")));
    EXPECT_EQ(Await(write), ServiceError);

    PutInCloud(Node(), nullptr);
    // The first write has ended, so the committer accepts another commit and no longer throws.
    EXPECT_EQ(Await(committer.CommitForce(RemoteUserInfo(), {})), ServiceError);
}

TEST_F(RecordSyncTest, ACommitBelongsToTheUserItStartedFor) {
    const std::string guest = Node();
    const auto commit = StalledCommit();
    // This commit has not started writing when the user changes, while the first has already sent
    // its write. Both must end with Unknown instead of touching the next user's record.
    const auto queued = Manager().CommitIfUserInfo("menu_nick");
    Manager().SignOut();
    Await(Manager().ReqSignInWithGoogle(TokenOf("hana")));
    ASSERT_EQ(Await(Manager().FetchUserInfo("login")), NoError);
    Fault("clear");
    driver.Wait(100);

    EXPECT_EQ(Await(commit).error, Unknown);
    EXPECT_EQ(Await(queued).error, Unknown);
    // The held write was addressed to the guest's node, so it lands there with its one game and
    // the new user stays at 0.
    EXPECT_EQ(InCloud(guest + "/playCount").Value(), 1);
    EXPECT_EQ(Live().playCount, 0);
    EXPECT_TRUE(AgreesWithCloud());
}

// The list of unconfirmed writes is kept for each user.
TEST_F(RecordSyncTest, AWriteThatLandsWhileAnotherAccountPlaysIsTheDevicesOwnOnReturn) {
    Manager().SignOut();
    Await(Manager().ReqSignInWithGoogle(TokenOf("hana")));
    ASSERT_EQ(Await(Manager().FetchUserInfo("login")), NoError);
    const std::string hana = Node();
    Fault("stall database.write 1");
    Fault("stall database.write 2");
    EXPECT_EQ(Play(), kNotWritten);
    EXPECT_EQ(Play(), kNotWritten);
    Manager().SignOut();
    Await(Manager().ReqSignInWithGoogle(TokenOf("dul")));
    ASSERT_EQ(Await(Manager().FetchUserInfo("login")), NoError);
    Fault("clear");
    driver.Wait(100);
    driver.TakeErrors();
    // The open writes belong to hana's list, so this player's commit neither waits for them nor
    // takes them for its own.
    EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), kNothingToDo);
    EXPECT_EQ(Play(), kWritten);
    EXPECT_EQ(CloudRecord().playCount, 1);
    // Of hana's two held writes only the first takes effect, which leaves one game in the cloud
    // against two on the device.
    EXPECT_EQ(InCloud(hana + "/playCount").Value(), 1);

    Manager().SignOut();
    Await(Manager().ReqSignInWithGoogle(TokenOf("hana")));
    // The cloud's single game is known as this device's own write, so the fetch sends the second
    // game along. The commit that follows finds nothing left to do.
    EXPECT_EQ(AwaitAlone(Manager().FetchUserInfo("login")), NoError);
    EXPECT_EQ(Live().playCount, 2);
    EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), kNothingToDo);
    EXPECT_EQ(CloudRecord().playCount, 2);
}

TEST_F(RecordSyncTest, ASilentNodeChangesNothing) {
    Fault("stall database.read");
    // A read without an answer has its own result, apart from the kNotWritten of a write that
    // failed.
    EXPECT_EQ(Play(), kNotRead);
}

// The field takes the device's value, so the game just played is written over it.
TEST_F(RecordSyncTest, AFieldThatCannotBeReadIsMendedAndWrittenBackOnceTold) {
    PutInCloud(Node() + "/money", "a lot");
    EXPECT_EQ(Play(), kWritten);
    EXPECT_EQ(InCloud(Node() + "/money").Value(), Live().Money());
    EXPECT_TRUE(AgreesWithCloud());
    // The mending does not pass silently: it is left among the troubles as one not yet seen.
    EXPECT_EQ(Platform::Troubles::Get().Unseen(), Platform::Trouble::CloudRecordMended);
}

TEST_F(RecordSyncTest, AMissingNodeIsWrittenBackByACommitAndByTheBoot) {
    PutInCloud(Node(), nullptr);
    EXPECT_EQ(Play(), kWritten);
    EXPECT_EQ(CloudRecord().playCount, 1);

    PutInCloud(Node(), nullptr);
    Start();
    ASSERT_EQ(Boot(), NoError);
    EXPECT_EQ(CloudRecord().playCount, 1);
    EXPECT_TRUE(AgreesWithCloud());

    // The write holds only while the node is still missing.
    PutInCloud(Node(), nullptr);
    const auto commit = StalledCommit();
    RemoteUserInfo theirs = Live();
    // The commit was started for a missing node, so a record that turns up with counter 7 must
    // stop the write, not be replaced by it.
    theirs.commitCounter = 7;
    PutInCloud(Node(), boost::json::object(theirs.ToTransactionData()));
    Fault("clear");
    EXPECT_EQ(Await(commit), kTakenFromCloud);
    EXPECT_EQ(CloudRecord().commitCounter, 7);

    // Even where what came in between has no version, as a record that was never committed.
    PutInCloud(Node(), nullptr);
    const auto next = StalledCommit();
    RemoteUserInfo unversioned = Live();
    // The copy holds what the device has, the game just finished included, and is then given more
    // games and one more event id. Taking it from the cloud therefore loses nothing.
    unversioned.playCount = 40;
    unversioned.eventIds.Add(EventIds::Draw());
    boost::json::object fields(unversioned.ToTransactionData());
    fields.erase("commitCounter");
    fields.erase("commitTimestamp");
    PutInCloud(Node(), fields);
    Fault("clear");
    EXPECT_EQ(AwaitAlone(next), kTakenFromCloud);
    EXPECT_EQ(CloudRecord().playCount, 40);

    // And a node that holds no record at all is written over.
    PutInCloud(Node(), boost::json::object{{"money", 5}});
    EXPECT_EQ(Play(), kWritten);
    EXPECT_EQ(CloudRecord().playCount, Live().playCount);
}

// A write that this device sent may land after its time limit, or its notice may go astray.
TEST_F(RecordSyncTest, TheDevicesOwnLateWriteIsNoRivalOfTheGamesPlayedSince) {
    // The number is how many games are played under each fault. In the first case two writes are
    // held; in the listening cases the write lands but its notice is missing, so Play still
    // reports kNotWritten.
    const std::pair<const char*, int> cases[] = {{"stall database.write always", 2},
                                                 {"fail database.listen", 1},
                                                 {"stall database.listen", 1},
                                                 {"cancel database.listen", 1}};
    for (const auto& [fault, games] : cases) {
        SCOPED_TRACE(fault);
        Fault(fault);
        for (int game = 0; game < games; ++game)
            EXPECT_EQ(Play(), kNotWritten);
        Fault("clear");
        driver.Wait(100);
        driver.TakeErrors();
        // One more game puts the device ahead of its own late write. A commit that took that write
        // for a rival's would give up the game or ask the player.
        FinishGame();
        EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), kWritten);
        EXPECT_TRUE(AgreesWithCloud());
    }
    // Each round adds its games under the fault and one after it: 3 + 2 + 2 + 2 = 9.
    EXPECT_EQ(CloudRecord().playCount, 9);
}

// A write that failed after it was sent may have arrived all the same.
TEST_F(RecordSyncTest, AWriteWhoseAnswerIsLostIsTheDevicesOwnWhenItHasLanded) {
    Fault("lose database.write");
    EXPECT_EQ(Play(), kNotWritten);
    EXPECT_EQ(CloudRecord().playCount, 1);
    FinishGame();
    EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), kWritten);
    EXPECT_EQ(CloudRecord().playCount, 2);

    // One that the device never sent is struck off, and its games go with the next.
    Fault("offline");
    EXPECT_EQ(Play(), kNotWritten);
    Fault("online");
    EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), kWritten);
    EXPECT_EQ(CloudRecord().playCount, 3);
}

// The game commits three times a game, and the first of the held writes is the one that lands. Writes that failed on
// their way never arrive, so they take no room from it.
TEST_F(RecordSyncTest, TheFirstOfManyHeldWritesIsTheDevicesOwnWhenItLands) {
    Fault("offline");
    for (int game = 0; game < 3; ++game)
        EXPECT_EQ(Play(), kNotWritten);
    Fault("online");
    Fault("stall database.write always");
    // Twelve games with three commits each make 36 held writes. The device has to remember the
    // first of them to the end, as that is the one that lands.
    for (int game = 0; game < 12; ++game) {
        FinishGame();
        for (int commit = 0; commit < 3; ++commit)
            EXPECT_EQ(Commit(), kNotWritten);
    }
    Fault("clear");
    driver.Wait(100);
    driver.TakeErrors();
    // The first held write carries the three offline games and one more, hence 4. The last commit
    // brings the rest: 3 + 12 + 1 = 16.
    EXPECT_EQ(CloudRecord().playCount, 4);
    FinishGame();
    EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), kWritten);
    EXPECT_EQ(CloudRecord().playCount, 16);
}

TEST_F(RecordSyncTest, TheDeviceKnowsItsOwnWriteAfterARestart) {
    Fault("stall database.listen");
    EXPECT_EQ(Play(), kNotWritten);
    FinishGame();
    // The pause saves the second game before the crash. The note of the unconfirmed first write
    // must be on the device as well, or the cloud's one game would look like another device's.
    app->SetPaused(true);
    Crash();
    ASSERT_EQ(Connect(), NoError);
    EXPECT_EQ(AwaitAlone(Manager().FetchUserInfo("login")), NoError);
    EXPECT_EQ(CloudRecord().playCount, 2);
}

// The app dies after any one of the saves of a commit that finds this device's unconfirmed write in the cloud.
TEST_F(RecordSyncTest, TheDeviceKnowsItsOwnWriteAfterAKillAtAnySaveOfTheNextCommit) {
    // Each round kills the app one save later than the round before, until a commit makes fewer
    // saves than the number asked for. That last round runs its commit undisturbed.
    int nth = 1;
    for (bool isKilled = true; isKilled && !HasFailure(); ++nth) {
        SCOPED_TRACE(fmt::format("killed after save {}", nth));
        // A folder for each round keeps the records and unconfirmed writes of earlier rounds out
        // of this one.
        UseFolder(folder.path().toStdString() + "/" + std::to_string(nth));
        Start();
        ASSERT_EQ(Boot(), NoError);
        Fault("fail database.listen");
        EXPECT_EQ(Play(), kNotWritten);
        driver.TakeErrors();
        FinishGame();
        int saves = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&Host::KeyValueStore::Instance(), &Host::KeyValueStore::saved, [&] {
                // What it would have sent next never leaves.
                if (++saves == nth) {
                    MarkCrashPoint();
                    Fault("offline");
                }
            });
        // The result is not checked, since it depends on whether the app went offline during this
        // commit.
        Commit();
        // The handler refers to the local saves counter, so it has to be cut off before the round
        // ends, and before saves of the restarted app are counted.
        QObject::disconnect(counting);
        isKilled = saves >= nth;
        Crash();
        ASSERT_EQ(Connect(), NoError);
        EXPECT_EQ(AwaitAlone(Manager().FetchUserInfo("login")), NoError);
        EXPECT_EQ(CloudRecord().playCount, 2);
    }
    // Guards against a loop that tests nothing. With two saves in a commit, rounds 1 and 2 are
    // killed, round 3 is not, and nth ends at 4; fewer saves fail here.
    EXPECT_GT(nth, 3);
}

// A write that never left the device gives its number back; a number at the top of its range gives the device a new
// name, under which its writes are numbered from 1.
TEST_F(RecordSyncTest, WriteNumbersAreOnlyThoseOfWritesThatMayHaveLanded) {
    ASSERT_EQ(Play(), kWritten);
    const std::string device = LocalRecord::DeviceId();
    const std::int64_t landed = CloudRecord().deviceWrites.Of(device);
    Fault("offline");
    ASSERT_EQ(Play(), kNotWritten);
    ASSERT_EQ(Play(), kNotWritten);
    Fault("online");
    ASSERT_EQ(Play(), kWritten);
    // The two offline writes must not use up numbers: if the first write was 1, this one is 2 and
    // not 4.
    EXPECT_EQ(CloudRecord().deviceWrites.Of(device), landed + 1);

    // No number follows the highest one, so the next write goes under a new device name as number
    // 1. The old name keeps its entry, and adding one to it would overflow.
    Live().deviceWrites.Set(device, std::numeric_limits<std::int64_t>::max());
    ASSERT_EQ(Play(), kWritten);
    EXPECT_NE(LocalRecord::DeviceId(), device);
    EXPECT_EQ(CloudRecord().deviceWrites.Of(LocalRecord::DeviceId()), 1);
    EXPECT_EQ(CloudRecord().deviceWrites.Of(device), std::numeric_limits<std::int64_t>::max());

    // A write that takes the top number itself: the next takes a new name, and the writes after go on under it.
    const std::string renamed = LocalRecord::DeviceId();
    Live().deviceWrites.Set(renamed, std::numeric_limits<std::int64_t>::max() - 1);
    // The first of these writes takes the top number under the present name, the second moves to a
    // new name with 1, and the third stays there with 2.
    ASSERT_EQ(Play(), kWritten);
    ASSERT_EQ(Play(), kWritten);
    const std::string last = LocalRecord::DeviceId();
    EXPECT_NE(last, renamed);
    ASSERT_EQ(Play(), kWritten);
    EXPECT_EQ(LocalRecord::DeviceId(), last);
    EXPECT_EQ(CloudRecord().deviceWrites.Of(last), 2);
}

TEST_F(RecordSyncTest, TheVersionCheckNamesWhatDiffers) {
    std::vector<std::string> warnings;
    const auto listening = Host::PlatformLog::Listen([&](const Host::LogEntry& line) {
        if (line.type == Host::LogType::Warning)
            warnings.push_back(line.text);
    });
    // A copy is needed, as Play moves the live record on to counter 1 and the warning must name
    // both the old and the new version.
    const RemoteUserInfo before = Live();
    ASSERT_EQ(Play(), kWritten);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(fmt::format("Wish: counter 1 at time {} but counter 0 at time {}",
                                                            Live().commitTimestamp, before.commitTimestamp))));
}

TEST_F(RecordSyncTest, ADamagedCacheGivesWayToTheCloudCopyWhichIsMadeReadyForPlay) {
    // Both sides are left without money in the cloud, a state in which no game can be played. The
    // fetch at the end has to refill them.
    Live().SetMoney(0);
    Live().SetOtherMoney(0);
    ASSERT_EQ(Commit(), kWritten);
    // After a restart with Connect alone there is no live record, so the next quit does not write
    // a good cache over the damaged one.
    Start();
    ASSERT_EQ(Connect(), NoError);
    // In both of the store's files.
    UserDefault::SetString(UserDefault::eKEY_ENCRYPTED_STRING::USER_LOCAL_CACHE, R"({"money":12,"nick)");
    UserDefault::Save();
    Start();
    ASSERT_EQ(Connect(), NoError);
    const std::int64_t refill = GameData::ServiceData().ReviveNormalMoney();

    ASSERT_EQ(Await(Manager().FetchUserInfo("login")), NoError);
    EXPECT_EQ(Live().Money(), refill);
    // Making the record ready moves the level as well, from the first level of a new player to 2.
    EXPECT_EQ(Live().Level(), 2);
    EXPECT_GT(Live().OtherMoney(), 0);
}

TEST_F(RecordSyncTest, TheEarlierRegisterDateIsKeptAndNeverTheEmptyText) {
    const std::string early = "2020-01-01 09:00:00 +09:00";
    // Each case gives the device's date, the cloud's date and the one to keep. The earlier of two
    // readable dates wins, a readable one beats an unreadable one, and of two unreadable ones the
    // device's stays.
    const std::array<std::string, 3> cases[] = {
        {"2021-01-01 09:00:00 +09:00", early, early},
        {"long ago", early, early},
        {"long ago", "longer ago", "long ago"},
    };
    for (const auto& [local, remote, kept] : cases) {
        Live().registerDate = local;
        PutInCloud(Node() + "/registerDate", remote.c_str());
        ASSERT_EQ(Play(), kWritten);
        EXPECT_EQ(CloudRecord().registerDate, kept);
    }
}

TEST_F(RecordSyncTest, AnUnfinishedMergeIsCompletedLaterEvenOverAMissingNode) {
    // The account exists before the link, so linking moves the guest over to another user with a
    // node of its own, and the record has to be merged there.
    Server().accounts.SignIn(Platform::Credential::Google(TokenOf("hana")));
    const std::string guest = Node();
    Play();
    Fault("fail database.write always");
    EXPECT_EQ(Link("hana").error, ServiceError);
    ASSERT_NE(Node(), guest);

    Crash();
    Fault("fail database.write always");
    // The boot succeeds even though the merge cannot be written yet; the merge stays pending until
    // a later commit.
    ASSERT_EQ(Boot(), NoError);
    Fault("clear");
    EXPECT_EQ(Play().error, NoError);
    // One game was played as the guest and one after the link. A lost merge would show 1 here.
    EXPECT_EQ(CloudRecord().playCount, 2);

    PutInCloud(Node(), nullptr);
    EXPECT_EQ(Play(), kWritten);
}

TEST_F(RecordSyncTest, TheRecordFollowsAChangeOfUserEvenIfTheAppDiesBeforeTheMerge) {
    Server().accounts.SignIn(Platform::Credential::Google(TokenOf("hana")));
    Play();
    // Only the sign-in is awaited and no merge is asked for, so the boot after the crash has to
    // bring the guest's game along.
    Await(Manager().ReqLinkWithGoogle(TokenOf("hana")));
    Crash();
    ASSERT_EQ(Boot(), NoError);
    EXPECT_EQ(CloudRecord().playCount, 1);
}

TEST_F(RecordSyncTest, TheRecordFollowsEvenIfTheAppDiesInTheMiddleOfTheChangeOfUser) {
    Server().accounts.SignIn(Platform::Credential::Google(TokenOf("hana")));
    const std::string guest = Node();
    // The game is not committed, so it exists on the device alone when the user changes.
    FinishGame();
    // The new user's id is published once the sign-in is on disk, and before anything else of theirs is.
    GameData::AppTrackingEventPublisher().OnEvent(this, [this](const auto&) { MarkCrashPoint(); });
    Await(Manager().ReqLinkWithGoogle(TokenOf("hana")));
    Crash();
    ASSERT_EQ(Boot(), NoError);
    EXPECT_NE(Node(), guest);
    EXPECT_EQ(CloudRecord().playCount, 1);

    // The guest's record comes along only once.
    Play();
    Crash();
    ASSERT_EQ(Boot(), NoError);
    // The count was 1 after the first boot and 2 after Play. Merging the guest's game once more
    // would give 3.
    EXPECT_EQ(Live().playCount, 2);
}

TEST_F(RecordSyncTest, AGivenRecordIsMergedInPlaceOfTheLiveOne) {
    RemoteUserInfo given = Live();
    // The live record stays without games, so the 40 in the cloud can only have come from the
    // given record.
    given.playCount = 40;
    EXPECT_EQ(Await(Manager().MergeUserInfo(given, "debug")), kWritten);
    EXPECT_EQ(CloudRecord().playCount, 40);

    Manager().SignOut();
    // Without a user there is no node to write to: the merge ends with Unknown and reports a
    // single error.
    EXPECT_EQ(Await(Manager().MergeUserInfo(given, "debug")).error, Unknown);
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("userRef is null")));
}

} // namespace
