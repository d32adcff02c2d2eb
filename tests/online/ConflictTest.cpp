#include "framework/popup/PopupManager.h"
#include "online/CloudTest.h"

namespace {

using enum FirebaseError;
using enum ResolveConflict;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Both devices have played since they last agreed: the tablet three games online, the phone one game offline.
class ConflictTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        ASSERT_EQ(Boot("hana"), NoError);
        Fault("offline");
        ASSERT_EQ(Play(), kNotWritten);

        StartDevice("tablet");
        ASSERT_EQ(Boot("hana"), NoError);
        Live().nickName = "<b>타짜의길</b>";
        for (int game = 0; game < 3; ++game)
            Live().eventIds.Add(EventIds::Draw());
        Live().playCount = 3;
        Live().SetLevel(27);
        Live().SetMoney(123'456'789'012);
        Live().SetPoint(340);
        Live().recordUserInfo.SetTotalWin(2);
        Live().recordUserInfo.SetTotalLose(1);
        ASSERT_EQ(Commit(), kWritten);

        StartDevice("phone");
        ASSERT_EQ(Connect(), NoError);
    }

    bool Shows(std::string_view control) const {
        driver.Wait(500);
        return driver.FindControl(control).has_value();
    }
};

TEST_F(ConflictTest, TheDialogsShowBothRecordsUntilThePlayerConfirmsOne) {
    std::vector<std::string> logs;
    Manager().conflictResolved.Add([&](ResolveConflict choice, auto& local, auto& remote, const std::string& location) {
        logs.push_back(fmt::format("{} {} {} {}", choice, local.playCount, remote.playCount, location));
    });
    const auto fetch = Manager().FetchUserInfo("login");
    ASSERT_TRUE(Shows("useLocal"));
    EXPECT_THAT(driver.Texts(),
                IsSupersetOf({"나", "0%", "<b>타짜의길</b>", "27", "66.67%", "1234억5678만냥", "340P"}));
    Snap("conflict");
    driver.Back();
    PopupManager::Instance()->OnClickBackKey();
    ASSERT_TRUE(Shows("useLocal"));

    driver.Tap("useRemote");
    driver.Back();
    ASSERT_TRUE(Shows("cancelChoice"));
    EXPECT_TRUE(driver.Sees("이전 플레이 기록") && driver.Sees("340P"));
    Snap("conflict-check");
    PopupManager::Instance()->OnClickBackKey();

    ASSERT_TRUE(driver.Tap("useLocal") && driver.Tap("confirmChoice") && Shows("closeChoice"));
    EXPECT_TRUE(driver.Sees("현재 플레이 기록") && !driver.Sees("340P"));
    Snap("conflict-complete");
    EXPECT_EQ(CloudRecord().playCount, 3);
    PopupManager::Instance()->OnClickBackKey();

    EXPECT_EQ(Await(fetch), NoError);
    EXPECT_EQ(CloudRecord().playCount, 1);
    EXPECT_TRUE(AgreesWithCloud());
    EXPECT_THAT(logs, ElementsAre("UseLocal 1 3 login"));
}

TEST_F(ConflictTest, TheCloudsRecordIsKeptOnTheDeviceOnceChosen) {
    const auto fetch = Manager().FetchUserInfo("login");
    Choose(UseRemote);
    EXPECT_EQ(Await(fetch), NoError);

    Crash();
    Fault("offline");
    ASSERT_EQ(Boot(), NoError);
    EXPECT_EQ(Live().playCount, 3);
    EXPECT_TRUE(AgreesWithCloud());
}

TEST_F(ConflictTest, PlayOnTheOtherDeviceDuringTheDialogsIsNotOverwrittenUnasked) {
    const auto fetch = Manager().FetchUserInfo("login");
    ASSERT_TRUE(Shows("useLocal"));
    PutInCloud(Node() + "/commitCounter", 2);
    PutInCloud(Node() + "/playCount", 4);
    PutInCloud(Node() + "/deviceWrites/elsewhere", 1);
    boost::json::array events = InCloud(Node() + "/eventIds").Value().as_array();
    events.emplace_back(EventIds::Text(EventIds::Draw()));
    PutInCloud(Node() + "/eventIds", events);
    Choose(UseLocal);
    Choose(UseRemote);
    EXPECT_EQ(Await(fetch), NoError);
    EXPECT_EQ(Live().playCount, 4);
}

TEST_F(ConflictTest, ThePlayerIsAskedOnceThoughTheChosenRecordReachesTheCloudLate) {
    Fault("stall database.write always");
    const auto fetch = Manager().FetchUserInfo("login");
    Choose(UseLocal);
    EXPECT_EQ(Await(fetch), NoError);
    FinishGame();
    EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), kNotWritten);
    Fault("clear");
    driver.Wait(100);
    FinishGame();
    EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), kWritten);
    EXPECT_EQ(CloudRecord().playCount, 3);
}

// A new guest who played nothing takes the account's record unasked; one who played is asked.
TEST_F(ConflictTest, LinkingAnAccountThatHasARecordAsksOnlyWhereTheGuestPlayedToo) {
    StartDevice("new phone");
    ASSERT_EQ(Boot(), NoError);
    const FirebaseUser owner = Await(Manager().ReqLinkWithGoogle(TokenOf("hana"))).value();
    EXPECT_EQ(AwaitAlone(Manager().MergeUserInfo(owner, "menu_link")), kTakenFromCloud);
    EXPECT_EQ(Live().Level(), 27);

    StartDevice("second phone");
    ASSERT_EQ(Boot(), NoError);
    ASSERT_EQ(Play(), kWritten);
    const FirebaseUser same = Await(Manager().ReqLinkWithGoogle(TokenOf("hana"))).value();
    const auto merge = Manager().MergeUserInfo(same, "menu_link");
    Choose(UseRemote);
    EXPECT_EQ(Await(merge), kTakenFromCloud);
    EXPECT_EQ(Live().Level(), 27);
}

// A reinstall starts as a guest who plays nothing and links to an account last written by an earlier build, whose
// record has no list of games: the guest holds nothing to miss, so the account's record is taken unasked.
TEST_F(ConflictTest, AGuestWhoPlayedNothingTakesAnEarlierBuildsRecordUnasked) {
    AsAnEarlierBuildWroteIt(Node());
    StartDevice("new phone");
    ASSERT_EQ(Boot(), NoError);
    const FirebaseUser owner = Await(Manager().ReqLinkWithGoogle(TokenOf("hana"))).value();
    EXPECT_EQ(AwaitAlone(Manager().MergeUserInfo(owner, "menu_link")), kTakenFromCloud);
    EXPECT_EQ(Live().Level(), 27);
    EXPECT_EQ(CloudRecord().playCount, 3);
}

// One player's phone and tablet, each of which boots, plays and commits as the table does.
class SharedAccountTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        ASSERT_EQ(Boot("hana"), NoError);
    }

    // Starts the device and boots it to the table, where it must not meet the dialog.
    void BootAlone(std::string_view device) {
        StartDevice(device);
        ASSERT_EQ(Connect(), NoError);
        if (!Manager().user)
            Await(Manager().ReqSignInWithGoogle(TokenOf("hana")));
        EXPECT_EQ(AwaitAlone(Manager().FetchUserInfo("login")), NoError);
    }

    // Starts the device and boots it, where it is asked and keeps the cloud's record.
    void BootKeepingTheClouds(std::string_view device) {
        StartDevice(device);
        ASSERT_EQ(Connect(), NoError);
        const auto fetch = Manager().FetchUserInfo("login");
        Choose(ResolveConflict::UseRemote);
        EXPECT_EQ(Await(fetch), NoError);
    }

    void PlayAlone(int games, RecordResult expected = kWritten) const {
        for (int game = 0; game < games; ++game) {
            FinishGame();
            EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), expected);
        }
    }
};

TEST_F(SharedAccountTest, ADeviceThatPlayedNothingSinceItsLastWriteIsNeverAsked) {
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
        PlayAlone(3);
        ASSERT_NO_FATAL_FAILURE(BootAlone("phone"));
        EXPECT_EQ(Live().playCount, 6 * round + 3);
        PlayAlone(3);
    }
    EXPECT_EQ(CloudRecord().playCount, 18);
    EXPECT_EQ(Live().Money(), GameData::ServiceData().WelcomeMoney + 18 * kWinnings);
}

TEST_F(SharedAccountTest, AfterOneChoiceTheOtherDeviceIsNotAskedAndTheChosenGamesAreKept) {
    for (const ResolveConflict choice : {ResolveConflict::UseLocal, ResolveConflict::UseRemote}) {
        SCOPED_TRACE(fmt::format("{}", choice));
        ASSERT_NO_FATAL_FAILURE(BootAlone("phone"));
        const int before = Live().playCount;
        Fault("offline");
        PlayAlone(1, kNotWritten);
        ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
        PlayAlone(2);

        StartDevice("phone");
        ASSERT_EQ(Connect(), NoError);
        const auto fetch = Manager().FetchUserInfo("login");
        Choose(choice);
        EXPECT_EQ(Await(fetch), NoError);
        const int kept = before + (choice == ResolveConflict::UseLocal ? 1 : 2);
        EXPECT_EQ(Live().playCount, kept);
        EXPECT_EQ(CloudRecord().playCount, kept);

        ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
        EXPECT_EQ(Live().playCount, kept);
        PlayAlone(1);
        ASSERT_NO_FATAL_FAILURE(BootAlone("phone"));
        EXPECT_EQ(Live().playCount, kept + 1);
    }
}

// The phone chose the tablet's write and wrote it back: the tablet's game since then is written unasked.
TEST_F(SharedAccountTest, AGamePlayedSinceTheWriteThatTheOtherDeviceChoseIsNotAskedAbout) {
    ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
    PlayAlone(2);
    ASSERT_NO_FATAL_FAILURE(BootAlone("phone"));
    Fault("offline");
    PlayAlone(1, kNotWritten);
    ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
    PlayAlone(1);
    Fault("offline");
    PlayAlone(1, kNotWritten);

    ASSERT_NO_FATAL_FAILURE(BootKeepingTheClouds("phone"));
    const int cloud = CloudRecord().playCount;
    EXPECT_EQ(cloud, 3);

    // The tablet's unsent game lies on top of all that the cloud holds.
    ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
    EXPECT_EQ(Live().playCount, cloud + 1);
}

// The phone's folder was copied while it held a game that the cloud lacks. Once the player chose the tablet's record
// over the phone's, the copy is not asked about that game again.
TEST_F(SharedAccountTest, ACopyOfTheRecordThatGaveWayIsNotAskedAboutItAgain) {
    Fault("offline");
    PlayAlone(1, kNotWritten);
    Stop();
    const std::filesystem::path phone = options.dataDir;
    std::filesystem::copy(phone, phone.parent_path() / "copy", std::filesystem::copy_options::recursive);
    std::filesystem::remove(phone.parent_path() / "copy" / "running.lock");
    ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
    PlayAlone(2);

    ASSERT_NO_FATAL_FAILURE(BootKeepingTheClouds("phone"));
    ASSERT_NO_FATAL_FAILURE(BootAlone("copy"));
    EXPECT_EQ(Live().playCount, 2);
}

// The phone's write never left it before a kill, and the tablet's write took the same number. The phone tells the two
// apart by their content, even where the cloud's copy comes from an earlier build and only version and content decide.
TEST_F(SharedAccountTest, AnotherDevicesWriteOfTheSameNumberIsNeverTakenForThisOnes) {
    PlayAlone(1);
    Fault("stall database.write always");
    FinishGame();
    EXPECT_EQ(AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0")), kNotWritten);
    const std::int64_t unsent = Live().commitCounter + 1;
    Crash();
    ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
    Live().SetPoint(Live().Point() + 7); // another game than the phone's
    PlayAlone(1);
    ASSERT_EQ(CloudRecord().commitCounter, unsent);
    AsAnEarlierBuildWroteIt(Node());

    ASSERT_NO_FATAL_FAILURE(BootKeepingTheClouds("phone"));
    EXPECT_EQ(Live().playCount, 2);
}

// The cloud may be older than what the device has seen of its own writes, or newer than the device's cache.
TEST_F(SharedAccountTest, ADeviceAloneIsNeverAskedWhicheverSideIsBehind) {
    PlayAlone(2);
    const boost::json::value older = InCloud(Node()).Value();
    MarkCrashPoint(); // the cache that a full disk keeps
    PlayAlone(2);
    Crash();
    ASSERT_EQ(Connect(), NoError);
    EXPECT_EQ(AwaitAlone(Manager().FetchUserInfo("login")), NoError);
    EXPECT_EQ(Live().playCount, 4);

    PutInCloud(Node(), older); // a cloud restored from a backup
    Start();
    ASSERT_EQ(Connect(), NoError);
    EXPECT_EQ(AwaitAlone(Manager().FetchUserInfo("login")), NoError);
    EXPECT_EQ(CloudRecord().playCount, 4);
    PlayAlone(1);
    EXPECT_EQ(CloudRecord().playCount, 5);
}

// A record that an earlier build wrote does not tell which writes it includes.
TEST_F(SharedAccountTest, ARecordOfAnEarlierBuildIsComparedByVersionAndContent) {
    Fault("offline");
    PlayAlone(1, kNotWritten);
    ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
    PlayAlone(2);
    AsAnEarlierBuildWroteIt(Node());

    ASSERT_NO_FATAL_FAILURE(BootKeepingTheClouds("phone"));
    PlayAlone(1);
    EXPECT_FALSE(CloudRecord().deviceWrites.IsEmpty());

    // The cloud's list of events began on the earlier build's copy, which held the tablet's games unlisted; the
    // tablet played nothing since its write, so it takes the later copy unasked.
    EXPECT_TRUE(CloudRecord().eventIds.HasLostItsStart());
    ASSERT_NO_FATAL_FAILURE(BootAlone("tablet"));
    EXPECT_EQ(Live().playCount, 3);
}

// This device's cache of an account holds a game that its cloud copy lacks when a guest links to it here.
class LinkOverCacheTest : public CloudTest {
protected:
    // A guest of this device links to the account.
    Host::Task<RecordResult> LinkAGuest() {
        Await(Manager().ReqLoginWithAnonymous());
        EXPECT_EQ(Await(Manager().FetchUserInfo("login")), NoError);
        const FirebaseUser owner = Await(Manager().ReqLinkWithGoogle(TokenOf("hana"))).value();
        return Manager().MergeUserInfo(owner, "menu_link");
    }
};

TEST_F(LinkOverCacheTest, TheAccountsGamesOnlyThisDeviceHadAreKeptWhenThePlayerChoosesTheAccount) {
    for (const bool isKilledBeforeTheMerge : {false, true}) {
        SCOPED_TRACE(isKilledBeforeTheMerge ? "killed before the merge" : "merged at once");
        UseFolder(folder.path().toStdString() + (isKilledBeforeTheMerge ? "/killed" : "/merged"));
        Start();
        ASSERT_EQ(Boot("hana"), NoError);
        ASSERT_EQ(Play(), kWritten);
        Fault("offline");
        ASSERT_EQ(Play(), kNotWritten);
        Fault("online");
        Manager().SignOut();
        Await(Manager().ReqLoginWithAnonymous());
        ASSERT_EQ(Await(Manager().FetchUserInfo("login")), NoError);
        ASSERT_EQ(Live().playCount, 0);

        const FirebaseUser owner = Await(Manager().ReqLinkWithGoogle(TokenOf("hana"))).value();
        // The guest played nothing, so the account's record stands unasked.
        if (isKilledBeforeTheMerge) {
            Crash();
            ASSERT_EQ(Connect(), NoError);
            EXPECT_EQ(AwaitAlone(Manager().FetchUserInfo("login")), NoError);
        } else {
            EXPECT_EQ(AwaitAlone(Manager().MergeUserInfo(owner, "menu_link")), kTakenFromCloud);
        }
        EXPECT_EQ(Live().playCount, 2);
        EXPECT_EQ(CloudRecord().playCount, 2);

        Crash();
        Fault("offline");
        ASSERT_EQ(Boot(), NoError);
        EXPECT_EQ(Live().playCount, 2);
    }
}

// The device's writes for the account stalled, and it signed out before they landed; then a guest links to it here.
TEST_F(LinkOverCacheTest, TheAccountsUnsentGamesStandWhereverItsCloudCopyWentSince) {
    for (const std::string since : {"its first late write landed", "it was deleted", "another device wrote"}) {
        SCOPED_TRACE(since);
        UseFolder(folder.path().toStdString() + "/" + std::to_string(since.size()));
        Start();
        ASSERT_EQ(Boot("hana"), NoError);
        ASSERT_EQ(Play(), kWritten);
        const std::string account = Node();
        Fault("stall database.write always");
        ASSERT_EQ(Play(), kNotWritten);
        ASSERT_EQ(Play(), kNotWritten);
        Manager().SignOut();
        Fault("clear");
        driver.Wait(100);
        ASSERT_EQ(InCloud(account + "/playCount").Value(), 2);
        if (since == "it was deleted")
            PutInCloud(account, nullptr);
        const bool isMovedOn = since == "another device wrote";
        if (isMovedOn) {
            StartDevice("tablet");
            ASSERT_EQ(Boot("hana"), NoError);
            for (int game = 0; game < 10; ++game)
                ASSERT_EQ(Play(), kWritten);
            StartDevice("phone");
            ASSERT_EQ(Connect(), NoError);
        }

        const auto merge = LinkAGuest();
        // Where each of the account's copies holds games that the other lacks, the player sees both first.
        if (isMovedOn) {
            ASSERT_TRUE(driver.WaitUntil([&] { return driver.Sees("12"); }));
            Choose(UseRemote);
        }
        // The guest played nothing.
        EXPECT_EQ(AwaitAlone(merge), kTakenFromCloud);
        EXPECT_EQ(Live().playCount, isMovedOn ? 12 : 3);
        EXPECT_EQ(CloudRecord().playCount, isMovedOn ? 12 : 3);
    }
}

// The account's copy on this device has an unsent game, and the cloud's copy came from an earlier build.
TEST_F(LinkOverCacheTest, TheAccountsUnsentGameIsShownWhereTheCloudsCopyHasNoMap) {
    ASSERT_EQ(Boot("hana"), NoError);
    ASSERT_EQ(Play(), kWritten);
    const std::string account = Node();
    Fault("offline");
    ASSERT_EQ(Play(), kNotWritten);
    Fault("online");
    Manager().SignOut();
    StartDevice("tablet");
    ASSERT_EQ(Boot("hana"), NoError);
    for (int game = 0; game < 10; ++game)
        ASSERT_EQ(Play(), kWritten);
    AsAnEarlierBuildWroteIt(account);
    StartDevice("phone");
    ASSERT_EQ(Connect(), NoError);

    const auto merge = LinkAGuest();
    int dialogs = 0;
    while (driver.WaitUntil([&] { return !merge.IsPending() || driver.FindControl("useLocal"); }) &&
           merge.IsPending()) {
        ++dialogs;
        Choose(UseRemote);
    }
    // The guest, who played nothing, is not asked about.
    EXPECT_EQ(dialogs, 1) << "the account's copy with its unsent game was never shown";
}

} // namespace
