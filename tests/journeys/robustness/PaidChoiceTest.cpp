// What the player pays for on the result screen, and a kill before the next game has its result: the payment and what
// it buys stay together.
#include "Game/InGame/InGameScene.h"
#include "engine/HouseData.h"
#include "framework/store/UserDefault.h"
#include "host/store/KeyValueStore.h"
#include "journeys/ResultFlowTest.h"
#include "online/FirebaseManager.h"
#include "platform/local/cloud/CloudServer.h"

using namespace testing;
using Gostop::HouseData;
using enum Gostop::CARD_INDEX;

namespace {

class PaidChoiceTest : public ResultFlowTest {
protected:
    // The app is killed, and comes back to the table with `deal` arranged.
    void KillAndReturn(const Deal& deal) {
        CrashAndLaunch();
        InGameScene::OnEachTable([deal](QQuickItem*) { Arrange(deal); });
        ASSERT_TRUE(PassBoot());
    }

    void BuyAndKill(const struct Purchase& purchase, bool isOnAPhone, std::string_view fault = {});

    // Each once it is within reach and at rest.
    bool TapInTurn(std::initializer_list<std::string_view> controls) const {
        for (const std::string_view control : controls) {
            if (!driver.Tap(control)) {
                ADD_FAILURE() << "cannot tap " << control;
                return false;
            }
            driver.Wait(400);
        }
        return true;
    }

    // Puts in the cloud a record of this player that a tablet played on from this one, with `tabletWrites` of its own.
    RemoteUserInfo PutAnotherDevicesRecord(std::int64_t tabletWrites,
                                           const std::function<void(RemoteUserInfo&)>& change = {}) {
        RemoteUserInfo theirs = CloudRecord();
        theirs.playCount += 3;
        theirs.SetPoint(1000);
        theirs.SetMoney(theirs.Money() + 12'345);
        theirs.commitCounter += 1;
        theirs.deviceWrites.Set("tablet", tabletWrites);
        if (change)
            change(theirs);
        PutInCloud(theirs);
        return theirs;
    }
};

// Killed at the dialog that tells of the void, or at once after the tap, and with the cloud out of reach or refusing
// the write in between: either the loss is void on both sides and paid for, or none of it happened.
TEST_F(PaidChoiceTest, AVoidedLossStaysVoidOnBothSidesAfterAKill) {
    for (const std::string_view fault : {"", "offline", "fail database always"})
        for (const int killAfter : {-1, 100}) {
            SCOPED_TRACE(fmt::format("killed after {} ms, under \"{}\"", killAfter, fault));
            Open(kThreeBbuckLoss, [] { User().SetPoint(85); });
            ASSERT_TRUE(Lose());
            const GameResult lost = GameData::Result();
            const int losses = User().recordUserInfo.TotalLose();
            ASSERT_GT(lost.deltaMoney, 0);
            if (!fault.empty())
                Fault(fault);
            ASSERT_TRUE(driver.Tap("resultPoint"));
            if (killAfter < 0)
                ASSERT_TRUE(ComesToOffer("ok"));
            else
                driver.Wait(killAfter);
            Fault("clear");
            Fault("online");
            ASSERT_NO_FATAL_FAILURE(KillAndReturn(kThreeBbuckLoss));
            ASSERT_TRUE(WaitForMyTurn());
            const bool isVoid = User().Point() == 0;
            EXPECT_TRUE(isVoid || killAfter >= 0) << "the dialog comes after the void is saved";
            const std::int64_t back = isVoid ? lost.deltaMoney : 0;
            EXPECT_EQ(User().Point(), isVoid ? 0 : 100);
            EXPECT_EQ(User().Money(), lost.myMoney + back);
            EXPECT_EQ(User().OtherMoney(), lost.otherMoney - back);
            EXPECT_EQ(User().recordUserInfo.TotalLose(), losses - (isVoid ? 1 : 0));
            EXPECT_EQ(HouseData::MyMoney, User().Money());
            EXPECT_EQ(HouseData::OtherMoney, User().OtherMoney());
            driver.TakeErrors();
            Stop();
        }
}

struct Purchase {
    const char* name;
    int freeUsesLeft;
    std::string_view control;
};

// A kill at once after the payment, or in the game that it pays for, and with the cloud out of reach or refusing the
// write in between: either that game carries the step paid for and the payment stays taken, or neither. An ad, once
// granted, is never taken back.
void PaidChoiceTest::BuyAndKill(const Purchase& purchase, bool isOnAPhone, std::string_view fault) {
    for (const bool isInTheNextGame : {false, true}) {
        SCOPED_TRACE(fmt::format("{}, killed {}{}", purchase.name, isInTheNextGame ? "in the next game" : "at once",
                                 fault.empty() ? "" : fmt::format(", under \"{}\"", fault)));
        const auto prepare = [&purchase] {
            User().multipleFreeCount = GameData::ServiceData().MaxMultipleFreeCount - purchase.freeUsesLeft;
            User().SetPoint(255);
        };
        if (isOnAPhone)
            OpenOnAPhoneWithAds(kFourCardWin, prepare);
        else
            Open(kFourCardWin, prepare);
        ASSERT_TRUE(Win());
        const std::int64_t points = User().Point();
        const int freeUses = User().multipleFreeCount;
        const int bought = User().recordUserInfo.TotalWin_2x;
        if (!fault.empty())
            Fault(fault);
        ASSERT_TRUE(isOnAPhone ? WatchAd(purchase.control) : driver.Tap(purchase.control));
        if (isInTheNextGame)
            ASSERT_TRUE(ComesToOffer("fourCardStop"));
        else
            driver.Wait(100);
        Fault("clear");
        Fault("online");
        ASSERT_NO_FATAL_FAILURE(KillAndReturn(kFourCardWin));
        const bool isGranted = User().recordUserInfo.TotalWin_2x == bought + 1;
        EXPECT_TRUE(isGranted || !isInTheNextGame);
        EXPECT_EQ(User().multipleFreeCount, freeUses + (isGranted && purchase.freeUsesLeft ? 1 : 0));
        const bool isPaidInPoints = isGranted && !purchase.freeUsesLeft && !isOnAPhone;
        EXPECT_EQ(User().Point(), points - (isPaidInPoints ? 20 : 0));
        EXPECT_EQ(StepsOfNextWin(), std::pair(isGranted ? 1 : 0, 0));
        driver.TakeErrors();
        Stop();
    }
}

TEST_F(PaidChoiceTest, ANextGameMultiplierPaidForOutlivesAKill) {
    for (const std::string_view fault : {"", "offline", "fail database always"})
        for (const Purchase& purchase : {Purchase{"free use", 1, "resultPoint"}, Purchase{"points", 0, "resultPoint"}})
            ASSERT_NO_FATAL_FAILURE(BuyAndKill(purchase, false, fault));
}

TEST_F(PaidChoiceTest, AMultiplierFromAnAdOutlivesAKill) {
    ASSERT_NO_FATAL_FAILURE(BuyAndKill({"ad", 0, "resultAd"}, true));
}

// At the top step the multiplier is kept for further games; the steps bought before come along with the last.
TEST_F(PaidChoiceTest, AContinuedMultiplierOutlivesAKill) {
    Open(kFourCardWin, [] {
        GameData::ServiceData().MaxMultipleFreeCount = 5;
        User().multipleFreeCount = 0;
    });
    ASSERT_TRUE(Win());
    for (int step = 1; step <= 3; ++step)
        ASSERT_TRUE(driver.Tap("resultPoint") && Win()) << step;
    ASSERT_EQ(GameData::RoomData().NextGameCount, 3);
    ASSERT_TRUE(driver.Tap("resultPoint") && ComesToOffer("fourCardStop"));
    ASSERT_NO_FATAL_FAILURE(KillAndReturn(kFourCardWin));
    EXPECT_EQ(User().multipleFreeCount, 4);
    EXPECT_EQ(StepsOfNextWin(), std::pair(3, 1));
}

// A draw doubles the stake of the next game, which a kill at the draw's result or in that game leaves doubled.
TEST_F(PaidChoiceTest, ADrawsDoubledStakeOutlivesAKill) {
    const Deal fourOnTheFloor{.floor = {M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2}};
    for (const bool isInTheNextGame : {false, true}) {
        SCOPED_TRACE(isInTheNextGame);
        Open(fourOnTheFloor);
        ASSERT_TRUE(ShowsResult() && driver.Sees("나가리!"));
        const int games = User().playCount;
        Arrange(kFourCardWin);
        if (isInTheNextGame)
            ASSERT_TRUE(driver.Tap("resultNext") && ComesToOffer("fourCardStop"));
        ASSERT_NO_FATAL_FAILURE(KillAndReturn(kFourCardWin));
        EXPECT_EQ(User().playCount, games);
        ASSERT_TRUE(Win());
        EXPECT_EQ(GameData::RoomData().DrawGameCount, 1);
        Stop();
    }
}

// The payment reached the cloud, and another device played on from that record: what paid for the step comes back
// onto that record as it is, and the player hears of it. The other device's record may have moved on by its games, or
// by its money alone, as a revive moves it. What comes back stays within the most a record may hold.
TEST_F(PaidChoiceTest, AMultiplierBoughtForARecordThatMovedOnIsPaidBack) {
    struct Case {
        const char* name;
        int games;
        std::int64_t points = 1000;
    };
    const std::filesystem::path root = options.dataDir;
    for (const Case& movedOn : {Case{"by three games", 3}, Case{"by its money", 0},
                                Case{"to the most points a record holds", 3, RemoteUserInfo::kMostMoney - 5}}) {
        SCOPED_TRACE(movedOn.name);
        options.dataDir = root / movedOn.name;
        Open(kFourCardWin, [] {
            User().multipleFreeCount = GameData::ServiceData().MaxMultipleFreeCount;
            User().SetPoint(255);
        });
        ASSERT_TRUE(Win() && driver.Tap("resultPoint") && ComesToOffer("fourCardStop"));
        const RemoteUserInfo theirs = PutAnotherDevicesRecord(4, [&](RemoteUserInfo& record) {
            record.playCount += movedOn.games - 3;
            record.SetPoint(movedOn.points);
        });
        ASSERT_NO_FATAL_FAILURE(KillAndReturn(kFourCardWin));
        EXPECT_TRUE(ComesToSee("돌려드렸습니다"));
        driver.Wait(400);
        Snap("payment-returned");
        EXPECT_EQ(User().playCount, theirs.playCount);
        EXPECT_EQ(User().Point(), std::min(movedOn.points + 20, RemoteUserInfo::kMostMoney));
        EXPECT_TRUE(driver.Tap("ok"));
        EXPECT_EQ(StepsOfNextWin(), std::pair(0, 0));
        Stop();
    }
}

// A free use bought for a record that gave way to one that has used none: nothing comes back, and nothing is told.
TEST_F(PaidChoiceTest, AFreeUseThatTheOtherRecordNeverHadIsNotToldAsReturned) {
    Open(kFourCardWin, [] { User().multipleFreeCount = GameData::ServiceData().MaxMultipleFreeCount - 1; });
    ASSERT_TRUE(Win() && driver.Tap("resultPoint") && ComesToOffer("fourCardStop"));
    PutAnotherDevicesRecord(4, [](RemoteUserInfo& theirs) { theirs.multipleFreeCount = 0; });
    ASSERT_NO_FATAL_FAILURE(KillAndReturn(kFourCardWin));
    ASSERT_TRUE(ComesToOffer("fourCardStop"));
    EXPECT_FALSE(driver.Sees("돌려드렸습니다"));
    EXPECT_EQ(User().multipleFreeCount, 0);
    EXPECT_EQ(StepsOfNextWin(), std::pair(0, 0));
    driver.TakeErrors();
}

// A step bought with points and left unused by the game that followed it: the record that it was bought for gave way to
// another device's by the game after, so the points come back onto that one.
TEST_F(PaidChoiceTest, AStepLeftUnusedByItsGameIsPaidBackWhenTheRecordGaveWay) {
    struct Case {
        const char* name;
        bool isDraw;
    };
    for (const Case& played : {Case{"a draw", true}, Case{"a voided loss", false}}) {
        SCOPED_TRACE(played.name);
        Open(kFourCardWin, [] {
            User().multipleFreeCount = GameData::ServiceData().MaxMultipleFreeCount;
            User().SetPoint(255);
        });
        ASSERT_TRUE(Win());
        Arrange(played.isDraw ? Deal{.floor = {M3_CAP, M3_TEE_HONG, M3_PEE1, M3_PEE2}} : kThreeBbuckLoss);
        ASSERT_TRUE(driver.Tap("resultPoint"));
        if (played.isDraw)
            ASSERT_TRUE(ComesToSee("나가리!") && ShowsResult());
        else
            ASSERT_TRUE(Lose() && driver.Tap("resultPoint") && ComesToOffer("ok"));
        EXPECT_EQ(GameData::RoomData().NextGameCount, 1);
        // The cloud has this record's last write before the other device's lands on it.
        driver.Wait(1500);
        // A tablet write that this device has yet to see, in each round.
        const RemoteUserInfo theirs = PutAnotherDevicesRecord(played.isDraw ? 4 : 8);
        ASSERT_NO_FATAL_FAILURE(KillAndReturn(kFourCardWin));
        EXPECT_TRUE(ComesToSee("돌려드렸습니다"));
        EXPECT_EQ(User().playCount, theirs.playCount);
        EXPECT_EQ(User().Point(), 1000 + 20);
        EXPECT_TRUE(driver.Tap("ok"));
        EXPECT_EQ(StepsOfNextWin(), std::pair(0, 0));
        driver.TakeErrors();
        Stop();
    }
}

// A step bought with points is used by the next game, and the app is killed after it; another device then plays on from
// the record that holds the payment. Where that game stays on this device and the player keeps the other record, the
// game that used the step is gone: the payment comes back. Where the player keeps this one, or the game reached the
// cloud first, the step was used, and stays paid for.
TEST_F(PaidChoiceTest, AStepUsedByAGameThatGaveWayIsPaidBack) {
    struct Case {
        const char* name;
        bool isGameSent;
        bool keepsThisDevices;
    };
    const std::filesystem::path root = options.dataDir;
    int run = 0;
    for (const Case& played : {Case{"the game stays here, the other record is kept", false, false},
                               Case{"the game stays here, this record is kept", false, true},
                               Case{"the game reached the cloud, the other record is kept", true, false}}) {
        SCOPED_TRACE(played.name);
        options.dataDir = root / std::to_string(++run);
        Open(kFourCardWin, [] {
            User().multipleFreeCount = GameData::ServiceData().MaxMultipleFreeCount;
            User().SetPoint(255);
        });
        ASSERT_TRUE(Win() && driver.Tap("resultPoint") && ComesToOffer("fourCardStop"));
        driver.Wait(1500);
        RemoteUserInfo theirs = CloudRecord();
        ASSERT_FALSE(theirs.payments.Ids().empty());
        if (!played.isGameSent)
            Fault("offline");
        ASSERT_TRUE(Win());
        ASSERT_EQ(GameData::RoomData().NextGameCount, 1);
        driver.Wait(1500);
        const RemoteUserInfo mine = User();
        // The tablet took the record with the payment, and played three games of its own.
        theirs.playCount += 3;
        theirs.SetPoint(1000);
        theirs.commitCounter = CloudRecord().commitCounter + 1;
        theirs.deviceWrites.Set("tablet", 4);
        for (int game = 0; game < 3; ++game)
            theirs.eventIds.Add(EventIds::Draw());
        PutInCloud(theirs);
        Crash();
        Fault("clear");
        Fault("online");
        Launch();
        InGameScene::OnEachTable([](QQuickItem*) { Arrange(kFourCardWin); });
        ASSERT_TRUE(ComesToOffer("useLocal"));
        ASSERT_TRUE(TapInTurn({played.keepsThisDevices ? "useLocal" : "useRemote", "confirmChoice", "closeChoice"}));
        ASSERT_TRUE(driver.WaitUntil([] { return InGameScene::Instance() != nullptr; }));
        const bool isPaidBack = !played.isGameSent && !played.keepsThisDevices;
        driver.Wait(3000);
        EXPECT_EQ(driver.Sees("돌려드렸습니다"), isPaidBack);
        EXPECT_FALSE(driver.Sees("배수 없이"));
        EXPECT_EQ(User().Point(), played.keepsThisDevices ? mine.Point() : 1000 + (isPaidBack ? 20 : 0));
        if (isPaidBack)
            EXPECT_TRUE(driver.Tap("ok"));
        EXPECT_EQ(StepsOfNextWin(), std::pair(0, 0));
        driver.TakeErrors();
        Stop();
    }
}

// A multiplied game is won and answered with a plain game, and the commit of that answer takes another device's
// record: the step that the engine still holds was this record's, and the other's game starts plain. The other record
// holds the payment but not the game that used it, so the payment comes back.
TEST_F(PaidChoiceTest, AnotherDevicesRecordStartsWithoutThisRecordsStep) {
    Open(kFourCardWin, [] { User().multipleFreeCount = 0; });
    ASSERT_TRUE(Win() && driver.Tap("resultPoint") && ComesToOffer("fourCardStop"));
    RemoteUserInfo elsewhere;
    elsewhere.CopyFrom(User());
    elsewhere.commitCounter += 9;
    elsewhere.playCount = 50;
    elsewhere.eventIds.Add(EventIds::Draw());
    PutInCloud(elsewhere);
    Fault("latency 3000");
    ASSERT_TRUE(Win());
    ASSERT_EQ(GameData::RoomData().NextGameCount, 1);
    ASSERT_TRUE(driver.Tap("resultNext"));
    Fault("latency 0");
    ASSERT_TRUE(driver.Tap("useRemote") && driver.Tap("confirmChoice") && driver.Tap("closeChoice"));
    // The other record holds the payment, and lacks the game that used the step.
    ASSERT_TRUE(ComesToSee("돌려드렸습니다") && driver.Tap("ok"));
    ASSERT_TRUE(ComesToOffer("fourCardStop"));
    EXPECT_EQ(User().playCount, 50);
    EXPECT_EQ(StepsOfNextWin(), std::pair(0, 0));
    driver.TakeErrors();
}

// A guest pays for the next game, and in that game links to an account that has a record of its own. The multiplier
// follows the record that the player keeps, through a close or a kill: the guest's record paid for it and carries it;
// the account's never paid, so it starts plain, the player is told, and nothing comes back onto it.
TEST_F(PaidChoiceTest, AMultiplierFollowsTheRecordThatALinkKeeps) {
    const std::filesystem::path root = options.dataDir;
    int run = 0;
    for (const Purchase& purchase :
         {Purchase{"free use", 1, "resultPoint"}, Purchase{"points", 0, "resultPoint"}, Purchase{"ad", 0, "resultAd"}})
        for (const bool keepsGuests : {true, false})
            for (const bool isKilled : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, keeping the {} record, then {}", purchase.name,
                                         keepsGuests ? "guest's" : "account's", isKilled ? "killed" : "closed"));
                const bool isOnAPhone = purchase.control == "resultAd";
                const std::filesystem::path folder = root / std::to_string(++run);
                options.cloudFile = folder / "cloud.sqlite";
                options.dataDir = folder / "elsewhere";
                if (isOnAPhone)
                    OnAPhoneWithAds();
                // The account's record holds a game that the guest's lacks, so the link asks which to keep.
                OpenTable();
                ASSERT_TRUE(WaitForMyTurn() &&
                            TapInTurn({"menu", "accountLink", "account1", "account1", "ok", "closeMenu"}));
                ASSERT_TRUE(PlayGames(1));
                driver.Wait(5000);
                ASSERT_EQ(CloudRecord().playCount, User().playCount);
                const RemoteUserInfo accounts = User();
                Stop();

                options.dataDir = folder / "here";
                const auto prepare = [&purchase] {
                    User().multipleFreeCount = GameData::ServiceData().MaxMultipleFreeCount - purchase.freeUsesLeft;
                    User().SetPoint(255);
                };
                Open(kFourCardWin, prepare);
                ASSERT_TRUE(Win());
                // A deal that waits for the player's card, for the menu.
                Arrange({});
                ASSERT_TRUE(isOnAPhone ? WatchAd(purchase.control) : driver.Tap(purchase.control));
                ASSERT_TRUE(WaitForMyTurn());
                ASSERT_EQ(GameData::RoomData().NextGameCount, 1);
                const RemoteUserInfo guests = User();
                // The guest is out of reach after the link, and only the account's next game may find the payment.
                const std::string guestsEntry = UserDefault::KeyOf(UserDefault::eKEY_ENCRYPTED_STRING::CARRIED_SERIES);
                const auto guestKeepsIt = [&guestsEntry] {
                    return !Host::KeyValueStore::Instance().GetString(guestsEntry).empty();
                };
                ASSERT_TRUE(guestKeepsIt());
                ASSERT_TRUE(TapInTurn({"menu", "accountLink", "account1", keepsGuests ? "useLocal" : "useRemote",
                                       "confirmChoice", "closeChoice", "account1", "ok", "closeMenu"}));
                EXPECT_FALSE(guestKeepsIt()) << "the kept multiplier stays under the guest";
                if (!keepsGuests)
                    ASSERT_TRUE(ComesToSee("배수 없이") && driver.Tap("ok"));
                const RemoteUserInfo& kept = keepsGuests ? guests : accounts;
                EXPECT_EQ(User().Point(), kept.Point());
                EXPECT_EQ(User().multipleFreeCount, kept.multipleFreeCount);

                if (isKilled)
                    Crash();
                else
                    Stop();
                driver.TakeErrors();
                Launch();
                InGameScene::OnEachTable([](QQuickItem*) { Arrange(kFourCardWin); });
                ASSERT_TRUE(PassBoot());
                ASSERT_TRUE(ComesToOffer("fourCardStop"));
                EXPECT_FALSE(driver.Sees("배수 없이") || driver.Sees("돌려드렸습니다"));
                EXPECT_EQ(User().Point(), kept.Point());
                EXPECT_EQ(User().multipleFreeCount, kept.multipleFreeCount);
                EXPECT_EQ(StepsOfNextWin(), std::pair(keepsGuests ? 1 : 0, 0));
                EXPECT_FALSE(guestKeepsIt());
                driver.TakeErrors();
                Stop();
                options.edition = Host::Options().edition;
                options.platform = Host::Options().platform;
            }
}

// A phone pays for the next game with points and is killed in it; a tablet on the same account then plays three
// games. Where the payment reached the cloud first, the tablet's record holds it and gets it back, once, even when the
// phone's folder is put back from a backup taken before; where it never left the phone, the tablet's record never
// paid, and nothing is added to it.
TEST_F(PaidChoiceTest, APaymentComesBackOnlyOntoARecordThatHoldsIt) {
    const std::filesystem::path root = options.dataDir;
    for (const bool isSent : {true, false}) {
        SCOPED_TRACE(isSent ? "the payment reached the cloud" : "the payment never left the phone");
        const std::filesystem::path folder = root / (isSent ? "sent" : "not-sent");
        options.cloudFile = folder / "cloud.sqlite";
        options.dataDir = folder / "phone";
        OpenTable();
        ASSERT_TRUE(WaitForMyTurn() && TapInTurn({"menu", "accountLink", "account1", "account1", "ok"}));
        Open(kFourCardWin, [] {
            User().multipleFreeCount = GameData::ServiceData().MaxMultipleFreeCount;
            User().SetPoint(255);
        });
        ASSERT_TRUE(Win());
        if (!isSent)
            Fault("offline");
        ASSERT_TRUE(driver.Tap("resultPoint") && ComesToOffer("fourCardStop"));
        driver.Wait(1500);
        EXPECT_EQ(CloudRecord().payments.Ids().empty(), !isSent);
        Crash();
        // A backup of the phone's folder, which still keeps the multiplier.
        std::filesystem::copy(folder / "phone", folder / "backup", std::filesystem::copy_options::recursive);
        Fault("clear");
        Fault("online");

        options.dataDir = folder / "tablet";
        OpenTable();
        ASSERT_TRUE(WaitForMyTurn() && TapInTurn({"menu", "accountLink", "account1"}));
        ASSERT_TRUE(driver.WaitUntil([&] { return Offers("useRemote") || Offers("account1"); }));
        if (Offers("useRemote"))
            ASSERT_TRUE(TapInTurn({"useRemote", "confirmChoice", "closeChoice"}));
        ASSERT_TRUE(TapInTurn({"account1", "ok", "closeMenu"}));
        ASSERT_TRUE(PlayGames(3));
        driver.Wait(20'000);
        const RemoteUserInfo tablets = CloudRecord();
        ASSERT_EQ(tablets.playCount, User().playCount);
        Stop();

        options.dataDir = folder / "phone";
        Launch();
        InGameScene::OnEachTable([](QQuickItem*) { Arrange(kFourCardWin); });
        ASSERT_TRUE(driver.WaitUntil([&] { return InGameScene::Instance() || Offers("useRemote"); }));
        if (Offers("useRemote"))
            ASSERT_TRUE(TapInTurn({"useRemote", "confirmChoice", "closeChoice"}));
        EXPECT_TRUE(ComesToSee(isSent ? "돌려드렸습니다" : "배수 없이"));
        Snap(isSent ? "payment-returned-to-the-tablets" : "multiplier-dropped");
        EXPECT_EQ(User().playCount, tablets.playCount);
        EXPECT_EQ(User().Point(), tablets.Point() + (isSent ? 20 : 0));
        EXPECT_TRUE(driver.Tap("ok"));
        EXPECT_EQ(StepsOfNextWin(), std::pair(0, 0));
        driver.Wait(5000);
        const RemoteUserInfo standing = CloudRecord();
        EXPECT_EQ(standing.playCount, User().playCount);
        driver.TakeErrors();
        Stop();

        // The phone's folder is put back from the backup, which still keeps the multiplier: the record that stands owes
        // nothing for it, whether it got the payment back or never held it.
        std::filesystem::remove_all(folder / "phone");
        std::filesystem::rename(folder / "backup", folder / "phone");
        Launch();
        InGameScene::OnEachTable([](QQuickItem*) { Arrange(kFourCardWin); });
        ASSERT_TRUE(driver.WaitUntil([&] { return InGameScene::Instance() || Offers("useRemote"); }));
        if (Offers("useRemote"))
            ASSERT_TRUE(TapInTurn({"useRemote", "confirmChoice", "closeChoice"}));
        EXPECT_TRUE(ComesToSee("배수 없이"));
        EXPECT_FALSE(driver.Sees("돌려드렸습니다"));
        EXPECT_EQ(User().Point(), standing.Point()) << "the payment came back twice";
        EXPECT_TRUE(driver.Tap("ok"));
        EXPECT_EQ(StepsOfNextWin(), std::pair(0, 0));
        driver.TakeErrors();
        Stop();
    }
}

} // namespace
