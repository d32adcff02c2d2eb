// One player on two devices, a phone and a tablet, who take turns to play on one account. The player is asked to
// choose between two records only when each holds games that the other lacks, and then only once.
#include "Game/InGame/InGameScene.h"
#include "engine/HouseData.h"
#include "framework/store/UserDefault.h"
#include "framework/util/MoneyString.h"
#include "journeys/boot/BootTest.h"
#include "online/record/LocalRecord.h"

#include <limits>

namespace {

class TwoDevicesTest : public BootTest {
protected:
    TwoDevicesTest() { m_root = options.dataDir; }

    // Starts the app on that device and signs it in to the player's account, the first time by the login panel.
    // Gives whether the conflict dialog came up on the way to the table. Offline, the device has no network from its
    // boot on. `prepare` runs when the table has loaded the record, before its first game.
    bool LaunchOn(const std::string& device, bool isOffline = false, std::function<void()> prepare = {}) {
        options.dataDir = m_root / device;
        Launch();
        if (isOffline)
            Fault("offline");
        InGameScene::OnEachTable([prepare](QQuickItem*) {
            UserDefault::SetBool(UserDefault::eKEY_BOOL::SHOW_TUTORIAL, true);
            if (prepare)
                prepare();
        });
        const auto isOnTheWay = [this] {
            return ReachesTableAtOnce() || driver.FindControl("useLocal") || driver.FindControl("googleLogin") ||
                   driver.FindControl("agreeAll");
        };
        EXPECT_TRUE(driver.WaitUntil(isOnTheWay, 10'000));
        if (driver.FindControl("agreeAll") || driver.FindControl("googleLogin")) {
            EXPECT_TRUE((!driver.FindControl("agreeAll") || ReachesLoginPanel()) && driver.Tap("googleLogin") &&
                        driver.Tap("account1") && Sees("게임 서비스 로그인") && driver.Tap("account1"));
            EXPECT_TRUE(driver.WaitUntil([&] { return ReachesTableAtOnce() || driver.FindControl("useLocal"); }));
        }
        return driver.FindControl("useLocal").has_value();
    }

    void UseFolderOf(const std::string& device) { options.dataDir = m_root / device; }

    // Plays the games with the network cut, and stops.
    void PlayOfflineAndStop(int games) {
        Fault("offline");
        ASSERT_TRUE(PlayGames(games));
        played = GameData::UserInfo().playCount;
        driver.TakeErrors();
        Stop();
    }

    // Plays the games, waits until the cloud has them, and stops.
    void PlayIntoTheCloudAndStop(int games) {
        ASSERT_TRUE(ReachesTable());
        ASSERT_TRUE(PlayGames(games));
        m_database = FirebaseManager::StartOptions().DatabaseUrl;
        m_path = "users/" + UserId();
        // The last game is booked once the table has come to the next.
        ASSERT_TRUE(PlayUntil(IsMyTurn));
        EXPECT_TRUE(HasTheCloudTheEvents());
        played = GameData::UserInfo().playCount;
        Stop();
    }

    // Whether the cloud's copy comes to hold every event of the live record.
    bool HasTheCloudTheEvents() const {
        return driver.WaitUntil([&] { return CloudRecord().eventIds == GameData::UserInfo().eventIds; }, 20'000);
    }

    // A backup of a device's data folder, taken and put back while the app is closed.
    void CopyFolder(const std::string& from, const std::string& to) const {
        std::filesystem::remove_all(m_root / to);
        std::filesystem::copy(m_root / from, m_root / to, std::filesystem::copy_options::recursive);
        std::filesystem::remove(m_root / to / "running.lock");
    }
    // The cloud's copy of the record, as its rows hold it, and rewritten in place.
    boost::json::value CloudNode() const {
        return Platform::CloudServer(options.cloudFile).documents.Get(m_database, m_path).Value();
    }
    void PutCloudNode(const boost::json::value& node) const {
        Platform::CloudServer(options.cloudFile).documents.Put(m_database, m_path, node);
    }
    RemoteUserInfo StoredRecord() const {
        RemoteUserInfo record;
        record.FromSnapShot(Platform::DataSnapshot(CloudNode()), false);
        return record;
    }

    void Choose(bool isThisDevices) const {
        EXPECT_TRUE(driver.Tap(isThisDevices ? "useLocal" : "useRemote"));
        EXPECT_TRUE(driver.Tap("confirmChoice"));
        EXPECT_TRUE(driver.Tap("closeChoice"));
    }

    // Plays the games on the device in hand, and stops it once their commits are done.
    void PlayAndStop(int games) {
        ASSERT_TRUE(ReachesTable());
        ASSERT_TRUE(PlayGames(games)) << (driver.FindControl("useLocal") ? "the conflict dialog" : "a stalled table");
        driver.Wait(20'000);
        played = GameData::UserInfo().playCount;
        reached = CloudRecord().playCount == played;
        Stop();
    }

    int played = 0;
    bool reached = false;

private:
    static bool ReachesTableAtOnce() { return InGameScene::Instance() != nullptr; }

    std::filesystem::path m_root;
    std::string m_database;
    std::string m_path;
};

TEST_F(TwoDevicesTest, EachIsAskedOnlyWhenBothHoldGamesTheOtherLacks) {
    // The phone's faults, one in each round of the second half.
    const char* faults[] = {nullptr,
                            nullptr,
                            nullptr,
                            nullptr,
                            nullptr,
                            "stall database.write always",
                            "fail database.listen always",
                            "stall database.write always",
                            "fail database.listen always",
                            "stall database.write always"};
    bool isPhoneAhead = false; // The phone holds games that never reached the cloud.
    int askedRounds = 0;
    for (int round = 0; round < 10 && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        const bool isAsked = LaunchOn("phone");
        // The tablet played since the phone last saw the cloud, in every round but the first.
        EXPECT_EQ(isAsked, isPhoneAhead && round > 0);
        const int phonesOwn = played;
        if (isAsked) {
            ++askedRounds;
            const bool keepsPhones = round % 4 == 1;
            const int tablets = CloudRecord().playCount;
            Choose(keepsPhones);
            ASSERT_TRUE(ReachesTable());
            EXPECT_EQ(GameData::UserInfo().playCount, keepsPhones ? phonesOwn : tablets);
            EXPECT_TRUE(driver.WaitUntil([&] { return CloudRecord().playCount == GameData::UserInfo().playCount; }));
        }
        if (faults[round])
            Fault(faults[round]);
        ASSERT_NO_FATAL_FAILURE(PlayAndStop(3));
        isPhoneAhead = !reached;
        if (faults[round])
            EXPECT_THAT(driver.TakeErrors(), testing::Each(testing::HasSubstr("database.listen failed")));

        // After the phone's choice, or its games, the tablet played nothing since its last write.
        EXPECT_FALSE(LaunchOn("tablet"));
        EXPECT_EQ(GameData::UserInfo().playCount, CloudRecord().playCount);
        ASSERT_NO_FATAL_FAILURE(PlayAndStop(3));
        EXPECT_TRUE(reached);
    }
    EXPECT_GT(askedRounds, 0);
}

// What a device's history does to its record, on the desktop and on a phone of the edition with ads.
class DeviceHistoryTest : public TwoDevicesTest, public testing::WithParamInterface<std::string> {
protected:
    DeviceHistoryTest() {
        if (GetParam() == "android")
            OnAPhoneWithAds();
    }
};

INSTANTIATE_TEST_SUITE_P(Everywhere, DeviceHistoryTest, testing::Values("desktop", "android"),
                         [](const auto& info) { return info.param; });

// A phone's folder is put back from a backup, and plays offline: the games that the lost folder had sent are the
// cloud's, so the player is asked.
TEST_P(DeviceHistoryTest, AFolderPutBackFromABackupIsAskedAboutWhatItLostAndPlayedSince) {
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(2));
    CopyFolder("phone", "backup");
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(3));
    CopyFolder("backup", "phone");

    LaunchOn("phone", true);
    ASSERT_NO_FATAL_FAILURE(PlayOfflineAndStop(4));
    EXPECT_TRUE(LaunchOn("phone"));
    Choose(false);
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, 5);
}

// The cloud and the phone's folder go back to one backup, while the tablet holds the games of since: the phone's
// new games and the tablet's are asked about.
TEST_P(DeviceHistoryTest, ACloudPutBackWithOneFolderIsNeverWrittenOverUnasked) {
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(2));
    CopyFolder("phone", "backup");
    const boost::json::value cloudsBackup = CloudNode();
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(3));
    EXPECT_FALSE(LaunchOn("tablet"));
    ASSERT_NO_FATAL_FAILURE(PlayOfflineAndStop(1));

    CopyFolder("backup", "phone");
    PutCloudNode(cloudsBackup);
    EXPECT_FALSE(LaunchOn("phone"));
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(3));
    EXPECT_TRUE(LaunchOn("tablet"));
    Choose(true);
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, 6);
}

// A folder copied to a new phone: the copy sends what the folder held unsent and plays on, and the old phone, which
// holds nothing that the cloud lacks, takes the cloud's record unasked.
TEST_P(DeviceHistoryTest, AFolderCopiedToAnotherMachineIsAnotherDevice) {
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(1));
    LaunchOn("phone", true);
    ASSERT_NO_FATAL_FAILURE(PlayOfflineAndStop(2));
    CopyFolder("phone", "new phone");
    EXPECT_FALSE(LaunchOn("new phone"));
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(1));
    EXPECT_EQ(played, 4);

    EXPECT_FALSE(LaunchOn("phone"));
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, 4);
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(1));
    EXPECT_FALSE(LaunchOn("new phone"));
    EXPECT_EQ(GameData::UserInfo().playCount, 5);
}

// The tablet changes the record by something that is no game the cloud lacks, with the cloud out of reach; the phone
// then plays on. Nobody is asked, and every game is kept: on the desktop and on a phone of the edition with ads.
class NoGameTest;
struct NoGame {
    const char* name;
    void (NoGameTest::*change)();
    // The push notification switch is the editions' with ads alone.
    bool needsAnEditionWithAds = false;
};
struct NoGameOn {
    NoGame noGame;
    bool isPhone;
};
void PrintTo(const NoGameOn& row, std::ostream* out) {
    *out << row.noGame.name << (row.isPhone ? " on the phone" : " on the desktop");
}

class NoGameTest : public TwoDevicesTest, public testing::WithParamInterface<NoGameOn> {
public:
    // Each from the tablet's next launch, which it ends.
    void ToggleAlarmOffline() {
        EXPECT_FALSE(LaunchOn("tablet"));
        ASSERT_TRUE(ReachesTable() && WaitForMyTurn());
        Fault("offline");
        const bool push = GameData::UserInfo().pushNotificationEnabled;
        ASSERT_TRUE(driver.Tap("menu"));
        driver.Wait(400);
        ASSERT_TRUE(driver.Tap("alarm"));
        driver.Wait(1000);
        ASSERT_NE(GameData::UserInfo().pushNotificationEnabled, push);
        driver.TakeErrors();
        StopTablet();
    }
    void BootWithWritesFailing(std::initializer_list<const char*> faults, std::function<void()> atTheTable = {}) {
        UseFolderOf("tablet");
        Launch();
        for (const char* fault : faults)
            Fault(fault);
        ASSERT_TRUE(ReachesTable());
        driver.Wait(3000);
        if (atTheTable)
            atTheTable();
        driver.TakeErrors();
        StopTablet();
    }
    // The phone plays on after the tablet's last launch. On the next day the tablet takes that record at its boot,
    // which starts the day's counters of the phone's games again, and its next boot writes the record so rolled over:
    // a write that fails, and may have landed for all the tablet knows.
    void RollOverTheDayWithAFailedWrite() {
        EXPECT_FALSE(LaunchOn("phone"));
        ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(1));
        const RecordUserInfo phones = StoredRecord().recordUserInfo;
        ASSERT_GT(phones.TodayWin + phones.TodayLose, 0);
        options.startTime = QDateTime({2026, 3, 3}, {12, 0});
        EXPECT_FALSE(LaunchOn("tablet"));
        ASSERT_TRUE(ReachesTable());
        const RecordUserInfo& tablets = GameData::UserInfo().recordUserInfo;
        EXPECT_EQ(tablets.TodayWin + tablets.TodayLose, 0) << "the day rolled over at the boot";
        Stop();
        BootWithWritesFailing({"fail database.write always"}, [] {
            EXPECT_EQ(LocalRecord::Notes().unconfirmed.size(), 1) << "the write of the day rolled over";
        });
    }
    void LoseTheGamesServiceOffline() {
        ASSERT_TRUE(StoredRecord().withGPGS) << "the record has no games service to lose";
        BootWithWritesFailing({"fail games.signIn", "fail database.write always"}, [] {
            EXPECT_EQ(LocalRecord::Notes().unconfirmed.size(), 1) << "the write of the flag cleared";
        });
        EXPECT_FALSE(GameData::UserInfo().withGPGS);
    }
    // Wins one game all in, which the cloud books, and comes to the next opponent offline.
    void LevelUpOffline() {
        EXPECT_FALSE(LaunchOn("tablet", false, [] { ArrangeAWin(100); }));
        ASSERT_TRUE(WinAndBook());
        Fault("offline");
        // The next game, which the same deal opens with four of a month.
        ASSERT_TRUE(driver.Tap("resultNext") &&
                    driver.WaitUntil([&] { return driver.FindControl("fourCardStop").has_value(); }));
        EXPECT_EQ(Gostop::HouseData::MyLevel, 2);
        driver.TakeErrors();
        StopTablet();
    }
    // Wins one game, which the cloud books, and pays the next game's multiplier with a free use, offline.
    void PayForTheNextGameOffline() {
        EXPECT_FALSE(LaunchOn("tablet", false, [] {
            ArrangeAWin(1'000'000);
            GameData::UserInfo().multipleFreeCount = GameData::ServiceData().MaxMultipleFreeCount - 1;
        }));
        ASSERT_TRUE(WinAndBook() && driver.WaitUntil([&] { return driver.FindControl("resultPoint").has_value(); }));
        driver.Wait(1500);
        Fault("offline");
        const int freeUses = GameData::UserInfo().multipleFreeCount;
        ASSERT_TRUE(driver.Tap("resultPoint"));
        driver.Wait(1000);
        EXPECT_EQ(GameData::UserInfo().multipleFreeCount, freeUses + 1);
        driver.TakeErrors();
        StopTablet();
    }

private:
    void StopTablet() {
        played = GameData::UserInfo().playCount;
        Stop();
    }
    static void ArrangeAWin(std::int64_t othersMoney) {
        GameData::SettingData().Mission.SetValue(false);
        GameData::UserInfo().SetOtherMoney(othersMoney);
        Arrange(kFourCardWin);
    }
    // Comes to the result sheet, and waits until the cloud holds the game.
    bool WinAndBook() const {
        const std::size_t known = GameData::UserInfo().eventIds.Ids().size();
        return driver.Tap("fourCardStop", 30'000) &&
               driver.WaitUntil([&] { return driver.FindControl("resultNext").has_value(); }) &&
               driver.WaitUntil([&] { return GameData::UserInfo().eventIds.Ids().size() > known; }) &&
               HasTheCloudTheEvents();
    }
};

TEST_P(NoGameTest, IsNeverAskedAbout) {
    const NoGame& noGame = GetParam().noGame;
    if (GetParam().isPhone)
        OnAPhoneWithAds();
    else if (noGame.needsAnEditionWithAds)
        options.edition = "Alder";
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(1));
    EXPECT_FALSE(LaunchOn("tablet"));
    ASSERT_TRUE(ReachesTable());
    Stop();
    ASSERT_NO_FATAL_FAILURE((this->*noGame.change)());
    const int games = played + 3;
    EXPECT_FALSE(LaunchOn("phone"));
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(3));

    EXPECT_FALSE(LaunchOn("tablet"));
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, games);
    driver.TakeErrors();
    Stop();
    EXPECT_FALSE(LaunchOn("phone"));
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, games);
}

std::vector<NoGameOn> EveryNoGameOnBothPlatforms() {
    const NoGame noGames[] = {
        {"ASettingOffline", &NoGameTest::ToggleAlarmOffline, true},
        {"TheDaysRollOverWithAFailedWrite", &NoGameTest::RollOverTheDayWithAFailedWrite},
        {"TheGamesServiceOutOfReach", &NoGameTest::LoseTheGamesServiceOffline},
        {"ALevelUp", &NoGameTest::LevelUpOffline},
        {"APaymentForAGameNotPlayedYet", &NoGameTest::PayForTheNextGameOffline},
    };
    std::vector<NoGameOn> rows;
    for (const NoGame& noGame : noGames)
        for (const bool isPhone : {false, true})
            rows.push_back({noGame, isPhone});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Changes, NoGameTest, testing::ValuesIn(EveryNoGameOnBothPlatforms()), [](const auto& info) {
    return fmt::format("{}On{}", info.param.noGame.name, info.param.isPhone ? "APhone" : "TheDesktop");
});

// The tablet voids a lost game on its result sheet, offline, while the phone plays on: each holds what the other
// lacks, so the tablet is asked, and the record kept, whichever it is, holds what the choice showed of it. The void
// is paid with points, which every edition offers.
struct VoidChoice {
    bool isPhone;
    bool keepsTablets;
};
void PrintTo(const VoidChoice& choice, std::ostream* out) {
    *out << (choice.keepsTablets ? "keeping the tablet's" : "keeping the cloud's")
         << (choice.isPhone ? " on the phone" : " on the desktop");
}

class VoidTest : public TwoDevicesTest, public testing::WithParamInterface<VoidChoice> {
protected:
    VoidTest() {
        if (GetParam().isPhone)
            OnAPhoneWithAds();
    }

    // Loses a game, which the cloud books, and voids it offline.
    void VoidALossOffline() {
        EXPECT_FALSE(LaunchOn("tablet", false, [] {
            GameData::SettingData().Mission.SetValue(false);
            GameData::UserInfo().SetOtherMoney(1'000'000);
            GameData::UserInfo().SetPoint(GameData::UserInfo().Point() + GameData::ServiceData().CancelGamePoint);
            Arrange(kThreeBbuckLoss);
        }));
        ASSERT_TRUE(PlayTheThreeBbuckLoss() &&
                    driver.WaitUntil([&] { return driver.FindControl("resultPoint").has_value(); }));
        ASSERT_TRUE(HasTheCloudTheEvents());
        driver.Wait(1500);
        Fault("offline");
        ASSERT_TRUE(driver.Tap("resultPoint") && driver.Tap("ok"));
        ASSERT_TRUE(driver.WaitUntil([] { return GameData::UserInfo().recordUserInfo.TotalLoseInvalid == 1; }));
        driver.Wait(1000);
        driver.TakeErrors();
        Stop();
    }

    static std::string MoneyText(std::int64_t money) {
        using namespace Vosk::Utill;
        return MoneyString::getDivMoneyString(money, 2, false, eSTRMONEY_TYPE::GOLD);
    }
};

INSTANTIATE_TEST_SUITE_P(Everywhere, VoidTest,
                         testing::Values(VoidChoice{false, true}, VoidChoice{false, false}, VoidChoice{true, true},
                                         VoidChoice{true, false}),
                         [](const auto& info) {
                             return fmt::format("Keeping{}On{}", info.param.keepsTablets ? "TheTablets" : "TheClouds",
                                                info.param.isPhone ? "APhone" : "TheDesktop");
                         });

TEST_P(VoidTest, MadeWhileTheOtherDevicePlaysIsAskedAboutAndTheKeptRecordHoldsWhatTheChoiceShowed) {
    const bool keepsTablets = GetParam().keepsTablets;
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(1));
    ASSERT_NO_FATAL_FAILURE(VoidALossOffline());
    EXPECT_FALSE(LaunchOn("phone"));
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(3));

    ASSERT_TRUE(LaunchOn("tablet")) << "the void is an event that the cloud's record lacks";
    const RemoteUserInfo chosen = keepsTablets ? GameData::UserInfo() : CloudRecord();
    ASSERT_TRUE(driver.Tap(keepsTablets ? "useLocal" : "useRemote"));
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.FindControl("confirmChoice").has_value(); }));
    const std::vector<std::string> shown = driver.Texts();
    ASSERT_TRUE(driver.Tap("confirmChoice") && driver.Tap("closeChoice"));
    ASSERT_TRUE(ReachesTable());
    const RemoteUserInfo& kept = GameData::UserInfo();
    EXPECT_THAT(shown, testing::IsSupersetOf({MoneyText(kept.Money()), fmt::format("{}P", kept.Point())}));
    EXPECT_EQ(kept.Money(), chosen.Money());
    EXPECT_EQ(kept.Point(), chosen.Point());
    EXPECT_EQ(kept.playCount, chosen.playCount);
    EXPECT_EQ(kept.recordUserInfo.TotalLoseInvalid, keepsTablets ? 1 : 0);
    const int games = kept.playCount;
    EXPECT_TRUE(HasTheCloudTheEvents());
    Stop();

    EXPECT_FALSE(LaunchOn("phone"));
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, games);
    EXPECT_EQ(GameData::UserInfo().recordUserInfo.TotalLoseInvalid, keepsTablets ? 1 : 0);
}

// The cloud's copy holds a value to mend when the player is rightly asked and keeps the cloud's record; the next
// boots of this device, which plays nothing, ask nothing.
TEST_P(DeviceHistoryTest, AMendedCloudValueAfterAChoiceAsksNothingMore) {
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(1));
    LaunchOn("phone", true);
    ASSERT_NO_FATAL_FAILURE(PlayOfflineAndStop(1));
    EXPECT_FALSE(LaunchOn("tablet"));
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(2));
    boost::json::value node = CloudNode();
    node.as_object()["level"] = -3;
    PutCloudNode(node);

    // The player is told of the mending, and asked.
    UseFolderOf("phone");
    Launch();
    int asked = 0;
    for (int step = 0; step < 3 && !HasFailure(); ++step) {
        ASSERT_TRUE(driver.WaitUntil(
            [&] { return driver.Sees("잘못된 값이 있어 바로잡았습니다") || driver.FindControl("useLocal"); }, 10'000));
        driver.Wait(500); // for the dialog on top to open
        if (driver.FindControl("useLocal")) {
            ++asked;
            Choose(false);
        } else {
            EXPECT_TRUE(driver.Tap("ok"));
        }
        if (asked && !driver.Sees("잘못된 값이 있어 바로잡았습니다"))
            break;
    }
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, 3);
    driver.Wait(3000);
    driver.TakeErrors();
    Stop();
    EXPECT_FALSE(LaunchOn("tablet"));
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(1));
    EXPECT_FALSE(LaunchOn("phone"));
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, 4);
}

// Another device of an earlier build played on from this one's record: its copy is taken unasked at every start.
TEST_P(DeviceHistoryTest, ACopyOfAnEarlierBuildIsTakenUnaskedWhereThisDevicePlayedNothing) {
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(2));
    boost::json::object node = CloudNode().as_object();
    node.erase("deviceWrites");
    node.erase("eventIds");
    node["playCount"] = 5;
    node["money"] = node["money"].to_number<std::int64_t>() + 77'000;
    node["commitCounter"] = node["commitCounter"].to_number<std::int64_t>() + 3;
    PutCloudNode(node);
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(fmt::format("start {}", start));
        EXPECT_FALSE(LaunchOn("phone"));
        ASSERT_TRUE(ReachesTable());
        EXPECT_EQ(GameData::UserInfo().playCount, 5);
        Stop();
    }
}

// The app is installed anew on the tablet, which starts as a guest and then links to the account: the guest played
// nothing, so the account's record is taken unasked.
TEST_P(DeviceHistoryTest, AReinstalledGuestWhoPlayedNothingTakesTheAccountsRecordUnasked) {
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(3));
    UseFolderOf("tablet");
    OpenTable();
    ASSERT_TRUE(WaitForMyTurn());
    for (const char* control : {"menu", "accountLink", "account1", "account1"}) {
        ASSERT_TRUE(driver.Tap(control)) << control;
        driver.Wait(400);
    }
    EXPECT_TRUE(driver.WaitUntil([] { return GameData::UserInfo().playCount == 3; }, 5000));
    EXPECT_FALSE(driver.FindControl("useLocal"));
}

// Another device's record holds a count at the top of its range: play leaves it there, and the record is written.
TEST_P(DeviceHistoryTest, ACountAtTheTopOfItsRangeStaysThere) {
    LaunchOn("phone");
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheCloudAndStop(1));
    boost::json::object node = CloudNode().as_object();
    node["playCount"] = std::numeric_limits<int>::max();
    node["point"] = RemoteUserInfo::kMostMoney;
    boost::json::array events = node["eventIds"].as_array();
    events.emplace_back(EventIds::Text(EventIds::Draw()));
    node["eventIds"] = events;
    node["commitCounter"] = node["commitCounter"].to_number<std::int64_t>() + 1;
    PutCloudNode(node);

    EXPECT_FALSE(LaunchOn("phone"));
    ASSERT_TRUE(ReachesTable());
    const std::size_t known = GameData::UserInfo().eventIds.Ids().size();
    ASSERT_TRUE(PlayUntil([&] { return GameData::UserInfo().eventIds.Ids().size() > known; }));
    ASSERT_TRUE(PlayUntil(IsMyTurn));
    EXPECT_TRUE(driver.WaitUntil([&] { return CloudRecord().eventIds == GameData::UserInfo().eventIds; }, 20'000));
    played = GameData::UserInfo().playCount;
    Stop();
    EXPECT_EQ(played, std::numeric_limits<int>::max());
    EXPECT_EQ(StoredRecord().playCount, std::numeric_limits<int>::max());
    EXPECT_EQ(StoredRecord().Point(), RemoteUserInfo::kMostMoney);
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

} // namespace
