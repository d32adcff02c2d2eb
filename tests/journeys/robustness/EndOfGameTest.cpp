// The moments between a game's end in the engine and its booking on the table, while the last cards land and the
// stop effect plays: whatever the app meets then, the game counts once.
#include "Game/InGame/bridge/FromLogic.h"
#include "framework/log/Debug.h"
#include "host/PlatformLog.h"
#include "journeys/boot/BootTest.h"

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
        ASSERT_TRUE(PlayUntil([&hasEnded] { return hasEnded; }));
        ASSERT_EQ(GameData::UserInfo().playCount, m_before) << "booked within the frame";
    }

    void ExpectCountedOnce() {
        ASSERT_TRUE(ReachesTable());
        EXPECT_EQ(GameData::UserInfo().playCount, m_before + 1);
        EXPECT_EQ(CloudRecord().playCount, m_before + 1);
    }

    int m_before = 0;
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
TEST_F(EndOfGameTest, AVoidGameIsNeverBookedAtAPauseOrAtTheNextLaunch) {
    ASSERT_NO_FATAL_FAILURE(FinishAGameInTheEngine());
    FromLogic::Instance()->HaltGame();
    app->SetPaused(true);
    EXPECT_EQ(GameData::UserInfo().playCount, m_before);
    app->SetPaused(false);
    CrashAndLaunch();
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(GameData::UserInfo().playCount, m_before);
    EXPECT_EQ(CloudRecord().playCount, m_before);
}

} // namespace
