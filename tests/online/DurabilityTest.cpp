// Whatever fails, and whenever the app dies, no finished game is lost.
#include "online/CloudTest.h"
#include "platform/Troubles.h"
#include "platform/local/FaultInjector.h"
#include "support/Files.h"
#include "support/FullDisk.h"

#include <QCoreApplication>
#include <QProcess>

#include <fstream>
#include <iostream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using enum FirebaseError;
using Platform::FaultInjector;
using Platform::Trouble;
using Platform::Troubles;

class DurabilityTest : public CloudTest {
protected:
    bool ReachTable() {
        if (Connect() != NoError)
            return false;
        Await(Manager().ReqLoginWithAnonymous());
        return AwaitAlone(Manager().FetchUserInfo("login")) == NoError;
    }

    void ExpectGamesKept(int games) {
        ASSERT_TRUE(ReachTable());
        EXPECT_EQ(Live().playCount, games);
        EXPECT_EQ(Live().Money(), GameData::ServiceData().WelcomeMoney + games * kWinnings);
        EXPECT_TRUE(AgreesWithCloud());
    }
};

struct Sweep {
    const char* name;
    Platform::Fault fault;
    bool isPersistent;
};

class FaultSweepTest : public DurabilityTest, public testing::WithParamInterface<Sweep> {
protected:
    // Gives the number of platform calls that the two lives made.
    int LiveWithFaultAt(int nth) {
        UseFolder(fs::path(folder.path().toStdString()) / std::to_string(nth));
        // The account has a user already, so the link takes the long way: a change of user, then a merge.
        m_token = TokenOf("hana");
        Server().accounts.SignIn(Platform::Credential::Google(m_token));
        m_games = 0;

        int calls = 0;
        Start();
        for (const Life life : {Life::Links, Life::LosesTheCloudsCopy}) {
            FaultInjector::Get().Add({GetParam().fault, "", nth - calls, GetParam().isPersistent});
            try {
                RunOnce(life);
            } catch (const std::exception&) {
                // The player sees an error dialog, and starts the app again.
            }
            calls += FaultInjector::Get().CallCount();
            // The network recovers, and what it held up arrives late.
            FaultInjector::Get().Clear();
            driver.Wait(100);
            Crash();
        }
        driver.TakeErrors();
        ExpectGamesKept(m_games);
        // Once linked, the player finds every game on a new installation.
        if (!Manager().user.value().IsAnonymous) {
            StartDevice("reinstalled");
            EXPECT_EQ(Boot("hana"), NoError);
            EXPECT_EQ(Live().playCount, m_games);
        }
        return calls;
    }

private:
    enum class Life { Links, LosesTheCloudsCopy };

    void RunOnce(Life life) {
        if (!ReachTable())
            return;
        PlayAndCount();
        if (life == Life::Links) {
            const FirebaseUser linked = Await(Manager().ReqLinkWithGoogle(m_token)).value();
            AwaitAlone(Manager().MergeUserInfo(linked, "menu_link"));
        } else {
            PutInCloud(Node(), nullptr);
        }
        PlayAndCount();
    }

    void PlayAndCount() {
        FinishGame();
        ++m_games;
        AwaitAlone(Manager().CommitIfUserInfo("ingame_result_0"));
    }

    std::string m_token;
    int m_games = 0;
};

TEST_P(FaultSweepTest, TheRecordHoldsEveryFinishedGame) {
    int nth = 1;
    for (bool struck = true; struck && !HasFailure(); ++nth) {
        SCOPED_TRACE(fmt::format("platform call {}", nth));
        struck = LiveWithFaultAt(nth) >= nth;
    }
    EXPECT_GT(nth, 35);
}

INSTANTIATE_TEST_SUITE_P(Each, FaultSweepTest,
                         testing::Values(Sweep{"FailsOnce", Platform::Fault::Fail, false},
                                         Sweep{"FailsFromThenOn", Platform::Fault::Fail, true},
                                         Sweep{"StallsOnce", Platform::Fault::Stall, false},
                                         Sweep{"StallsFromThenOn", Platform::Fault::Stall, true},
                                         Sweep{"IsCancelledOnce", Platform::Fault::Cancel, false},
                                         Sweep{"IsCancelledFromThenOn", Platform::Fault::Cancel, true}),
                         [](const auto& sweep) { return sweep.param.name; });

// The test runs a second copy of itself, which finds this variable set and plays in that folder until it is killed.
constexpr const char* kVictimFolder = "GOSTOP_PLAY_UNTIL_KILLED";
constexpr const char* kResultShown = "result shown: ";

class KillTest : public DurabilityTest {
protected:
    void SetUp() override {}

    void PlayUntilKilled() {
        folder.remove();
        UseFolder(qgetenv(kVictimFolder).toStdString());
        Start();
        ASSERT_TRUE(ReachTable());
        while (std::cout) {
            FinishGame();
            const auto commit = Manager().CommitIfUserInfo("ingame_result_0");
            std::cout << kResultShown << Live().playCount << std::endl;
            AwaitAlone(commit);
        }
    }

    // Gives the play count on the last result screen that the victim showed.
    int KillVictimAfter(std::chrono::microseconds lifetime) const {
        QProcess victim;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kVictimFolder, folder.path());
        victim.setProcessEnvironment(environment);
        victim.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KillTest.*"});

        QString output;
        while (!output.contains(kResultShown) && victim.waitForReadyRead(-1))
            output += victim.readAll();
        std::this_thread::sleep_for(lifetime);
        victim.kill();
        victim.waitForFinished(-1);
        output += victim.readAll();
        EXPECT_TRUE(output.contains(kResultShown)) << output.toStdString();
        return output.section(kResultShown, -1).trimmed().toInt();
    }
};

TEST_F(KillTest, TheRecordIsNeverOlderThanTheLastResultScreen) {
    if (qEnvironmentVariableIsSet(kVictimFolder))
        return PlayUntilKilled();

    Start();
    std::mt19937 random(1);
    for (int kills = CountFromEnvironment("GOSTOP_KILLS", 8); kills > 0 && !HasFailure(); --kills) {
        Stop();
        const int shown = KillVictimAfter(std::chrono::microseconds(random() % 50'000));
        Start();
        ASSERT_EQ(Boot(), NoError);
        EXPECT_THAT(Live().playCount - shown, testing::AnyOf(0, 1));
        EXPECT_EQ(Live().Money(), GameData::ServiceData().WelcomeMoney + Live().playCount * kWinnings);
        EXPECT_TRUE(AgreesWithCloud());
    }
}

class UnusableCloudFileTest : public DurabilityTest {
protected:
    void SetUp() override {
        DurabilityTest::SetUp();
        ASSERT_EQ(Boot(), NoError);
        Stop();
        healthy = Bytes();
    }

    std::string Bytes() const { return ContentsOf(options.cloudFile); }

    void Overwrite(const std::string& bytes) const { std::ofstream(options.cloudFile, std::ios::binary) << bytes; }

    // The player hears of a file that the cloud cannot read, not of one that is only busy or full.
    void ExpectOfflinePlay(bool isToldOf = false) {
        const std::string before = Bytes();
        Start();
        ASSERT_EQ(Boot(), NoError);
        EXPECT_EQ(Play(), kNotWritten);
        EXPECT_EQ(Troubles::Get().Unseen(), isToldOf ? std::optional(Trouble::CloudUnreadable) : std::nullopt);
        Stop();
        EXPECT_TRUE(Bytes() == before);
    }

    void TearDown() override {
        Start();
        ExpectGamesKept(1);
        DurabilityTest::TearDown();
    }

    std::string healthy;
};

TEST_F(UnusableCloudFileTest, Locked) {
    Platform::Sqlite otherProgram(options.cloudFile);
    otherProgram.RunScript("BEGIN EXCLUSIVE");
    ExpectOfflinePlay();
}

TEST_F(UnusableCloudFileTest, ReadOnly) {
    // File permissions do not bind the superuser, but SQLite also only reads a file whose header is of a later version.
    constexpr std::size_t kWriteVersion = 18;
    Overwrite(std::string(healthy).replace(kWriteVersion, 1, 1, '\x03'));
    ExpectOfflinePlay();
    Overwrite(healthy);
}

TEST_F(UnusableCloudFileTest, Full) {
    // The device's small files fit below the limit, but no page of the cloud file can be journalled.
    const FullDisk full(4096);
    ExpectOfflinePlay();
}

TEST_F(UnusableCloudFileTest, Emptied) {
    Overwrite("");
    Platform::CloudFile(options.cloudFile).Sql();
    ExpectOfflinePlay(true);
    Overwrite(healthy);
}

TEST_F(UnusableCloudFileTest, Corrupt) {
    Overwrite(healthy.substr(0, 100) + std::string(healthy.size() - 100, 'x'));
    ExpectOfflinePlay(true);

    // A device without a copy of its own has nothing to play from, and the boot reports that.
    StartDevice("tablet");
    EXPECT_THROW(Boot(), Platform::CloudError);
    EXPECT_EQ(Troubles::Get().Unseen(), std::nullopt);
    Overwrite(healthy);
    StartDevice("phone");
}

} // namespace
