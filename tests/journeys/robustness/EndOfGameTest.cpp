// The moments between a game's end in the engine and its booking on the table, while the last cards land and the
// stop effect plays: whatever the app meets then, the game counts once.
#include "Game/InGame/bridge/FromLogic.h"
#include "engine/HouseData.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/PlatformLog.h"
#include "host/store/KeyValueStore.h"
#include "journeys/boot/BootTest.h"
#include "online/record/LocalRecord.h"

#include <QFile>

#include <boost/json.hpp>

using namespace testing;

namespace {

class EndOfGameTest : public BootTest {
protected:
    // Plays until the engine has sent the result, which the table is yet to book.
    void FinishAGameInTheEngine() {
        OpenTable();
        m_before = GameData::UserInfo().playCount;
        Debug::SetLogLevel(Gostop::LOGLEVEL::INFO); // to hear the engine
        bool hasEnded = false;
        const auto log = Host::PlatformLog::Listen([&hasEnded](const Host::LogEntry& entry) {
            hasEnded = hasEnded || entry.text.find("HouseNtf. NTF_GAME_RESULT") != std::string::npos;
        });
        ASSERT_TRUE(PlayUntil([&] {
            if (!hasEnded && m_during)
                m_during();
            return hasEnded;
        }));
        ASSERT_EQ(GameData::UserInfo().playCount, m_before) << "booked within the frame";
    }

    void ExpectCountedOnce() {
        ASSERT_TRUE(ReachesTable());
        EXPECT_EQ(GameData::UserInfo().playCount, m_before + 1);
        EXPECT_EQ(CloudRecord().playCount, m_before + 1);
    }

    int m_before = 0;
    // Runs at every step of the game, until the engine has sent the result.
    std::function<void()> m_during;
};

TEST_F(EndOfGameTest, AKillCountsTheGameAtTheNextLaunch) {
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    CrashAndLaunch();
    ExpectCountedOnce();
}

TEST_F(EndOfGameTest, AQuitBooksTheGameFirst) {
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    Launch();
    ExpectCountedOnce();
}

TEST_F(EndOfGameTest, APauseBooksTheGameFirstAndTheTableDoesNotBookItAgain) {
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    app->SetPaused(true);
    EXPECT_EQ(GameData::UserInfo().playCount, m_before + 1);
    app->SetPaused(false);
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindControl("resultNext").has_value(); }));
    EXPECT_EQ(GameData::UserInfo().playCount, m_before + 1);
    CrashAndLaunch();
    ExpectCountedOnce();
}

// A record that another replaced under the table leaves its game void: it was played for the former record's money.
TEST_F(EndOfGameTest, AVoidGameIsNeverBookedAtAPause) {
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    FromLogic::Instance()->HaltGame();
    app->SetPaused(true);
    EXPECT_EQ(GameData::UserInfo().playCount, m_before);
    app->SetPaused(false);
}

// The kill comes at once, with nothing saved since the game was voided.
TEST_F(EndOfGameTest, AVoidGameIsNeverBookedAfterAKill) {
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    FromLogic::Instance()->HaltGame();
    CrashAndLaunch();
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, m_before);
    EXPECT_EQ(CloudRecord().playCount, m_before);
}

// A link switches the user before the game it voids is dropped.
TEST_F(EndOfGameTest, AVoidGameIsDroppedForTheUserItWasPlayedFor) {
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    const std::string guests = UserDefault::KeyOf(UserDefault::eKEY_ENCRYPTED_STRING::UNBOOKED_RESULT);
    ASSERT_FALSE(Host::KeyValueStore::Instance().GetString(guests).empty());
    UserDefault::SetUserIdSource([] { return std::string("the-account"); });
    FromLogic::Instance()->HaltGame();
    EXPECT_EQ(Host::KeyValueStore::Instance().GetString(guests), "");
}

// The statistics of the game, which the table takes from the cards as they land, come along with its result.
TEST_F(EndOfGameTest, AKilledGameCountsWithItsScoreAndTallies) {
    int stolenBefore = 0;
    m_during = [&stolenBefore] {
        stolenBefore = GameData::UserInfo().recordUserInfo.TotalPeeSteal;
        GameData::UserInfo().historyRecordInfo.MyStealPeeCount = 1000;
    };
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    const Gostop::UserRaceData& mine = Gostop::HouseData::RaceOf(Gostop::USER_PHASE::MY);
    const int score = mine.Score.TotalScore;
    const int wins = GameData::UserInfo().recordUserInfo.WinGo;
    const bool isWinWithGo =
        Gostop::WinnerOf(Gostop::HouseData::GameResultType) == Gostop::USER_PHASE::MY && mine.GoCount > 0;
    CrashAndLaunch();
    ExpectCountedOnce();
    const RecordUserInfo& record = GameData::UserInfo().recordUserInfo;
    EXPECT_THAT(record.LastScore, ElementsAre(score));
    EXPECT_GE(record.TotalPeeSteal, stolenBefore + 1000);
    if (isWinWithGo)
        EXPECT_EQ(record.WinGo, wins + 1);
}

// The record moved on after the game was kept: the game's change is booked onto it, not the money the game ended with.
TEST_F(EndOfGameTest, AKilledGameBooksItsChangeOntoTheRecordAsItStandsAtTheNextLaunch) {
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    const boost::json::value kept =
        boost::json::parse(UserDefault::GetString(UserDefault::eKEY_ENCRYPTED_STRING::UNBOOKED_RESULT));
    const std::int64_t change = kept.at_pointer("/change/money").to_number<std::int64_t>();
    RemoteUserInfo& user = GameData::UserInfo();
    const std::int64_t movedOn = user.Money() + 1'000'000;
    user.SetMoney(movedOn);
    LocalRecord::Save();
    CrashAndLaunch();
    ExpectCountedOnce();
    EXPECT_EQ(GameData::UserInfo().Money(), std::max<std::int64_t>(movedOn + change, 0));
}

// The boot does not loop on it.
TEST_F(EndOfGameTest, AKeptResultThatCannotBeBookedIsSetAsideAndTheBootGoesOn) {
    // A text of another shape, or the kept result with one value erased (at a JSON pointer).
    const std::pair<std::string_view, std::string_view> shapes[] = {{R"({"game_result_type":"MY_WIN"})", ""},
                                                                    {R"({"result":{"game_result_type":"MY_WIN"}})", ""},
                                                                    {R"([1,2])", ""},
                                                                    {"", "/change/money"},
                                                                    {"", "/game/score"},
                                                                    {"", "/game/history/MyJjockCount"}};
    for (const auto& [text, erased] : shapes) {
        SCOPED_TRACE(fmt::format("{}{}", text, erased));
        ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
        std::string shape(text);
        if (!erased.empty()) {
            boost::json::value kept =
                boost::json::parse(UserDefault::GetString(UserDefault::eKEY_ENCRYPTED_STRING::UNBOOKED_RESULT));
            const std::size_t last = erased.rfind('/');
            ASSERT_TRUE(kept.at_pointer(erased.substr(0, last)).as_object().erase(erased.substr(last + 1)));
            shape = boost::json::serialize(kept);
        }
        UserDefault::SetString(UserDefault::eKEY_ENCRYPTED_STRING::UNBOOKED_RESULT, shape);
        UserDefault::Save();
        CrashAndLaunch();
        ASSERT_TRUE(ReachesTable());
        EXPECT_EQ(GameData::UserInfo().playCount, m_before);
        QFile kept(folder.filePath("unbooked-result.damaged"));
        ASSERT_TRUE(kept.open(QFile::ReadOnly));
        EXPECT_EQ(kept.readAll().toStdString(), shape);
        kept.remove();
        // A boot step failed on it: that is no fault of the service, so nothing offers to try again.
        EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("failed at USER_INFO on the game's own data")));
        Stop();
    }
}

// Another device played since this one last saw the cloud: the game of this one, which a kill left unbooked, makes
// the two records rivals, so the player is asked, and the other device's money is not overwritten by this game's.
TEST_F(EndOfGameTest, AKilledGameCountsAsPlayWhenTheRecordIsComparedWithTheClouds) {
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    RemoteUserInfo theirs = CloudRecord();
    theirs.playCount += 3;
    for (int game = 0; game < 3; ++game)
        theirs.eventIds.Add(EventIds::Draw());
    theirs.SetMoney(theirs.Money() + 12'345);
    theirs.commitCounter += 1;
    theirs.deviceWrites.Set("tablet", 4);
    PutInCloud(theirs);
    CrashAndLaunch();
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.FindControl("useRemote").has_value(); }));
    EXPECT_TRUE(driver.Tap("useRemote"));
    EXPECT_TRUE(driver.Tap("confirmChoice"));
    EXPECT_TRUE(driver.Tap("closeChoice"));
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, theirs.playCount);
    EXPECT_EQ(GameData::UserInfo().Money(), theirs.Money());
}

} // namespace
