// The release program itself, on a machine that denies it something.
#include "host/Assets.h"
#include "journeys/boot/BootTest.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace testing;

namespace {

// Two minutes, the limit both for a refusal and for a boot to reach the point a test waits for.
constexpr int kPatienceMilliseconds = 120'000;

// Runs the built program as a child process with an environment of its own, and judges it by its
// exit code, its error output and the files it leaves. The app inside the test process serves only
// to hold the data folder or to look at it afterwards.
class HostileMachineTest : public BootTest {
protected:
    // The child starts without a display and draws offscreen, whatever desktop the tests run on. A
    // test about displays has to take QT_QPA_PLATFORM out again.
    HostileMachineTest() {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            environment.remove(variable);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // What the system's libraries keep until the end is not the game's to free.
        environment.insert("LSAN_OPTIONS", "detect_leaks=0");
    }

    void StartGame(const QString& dataDir, const QStringList& arguments = {}) {
        game.setProcessEnvironment(environment);
        // With this channel chosen, readAll gives what the game writes to its error output.
        game.setReadChannel(QProcess::StandardError);
        game.start(Host::ToQString((Host::Assets::ShareDir() / "../../bin/gostop").native()),
                   QStringList{"--data-dir", dataDir} + arguments);
    }

    // All that the game says as it refuses to start.
    std::string Refusal(const QString& dataDir, const QStringList& arguments = {}) {
        StartGame(dataDir, arguments);
        EXPECT_TRUE(game.waitForFinished(kPatienceMilliseconds));
        // A crash must not pass for a refusal, so a normal exit is asked for besides the exit code
        // 1.
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 1);
        return game.readAll().toStdString();
    }

    // A copy of this process's environment: changes to it reach the child alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess game;
};

TEST_F(HostileMachineTest, ADataFolderInUseOrOfAnotherEditionIsRefusedAndLeftAlone) {
    const std::string path = options.dataDir;
    // The app in this process holds the folder for the first refusal. After Stop the folder is
    // free, so the second can only be about the edition. The last launch finds the same user, so
    // neither attempt touched the record.
    OpenTable();
    const std::string player = UserId();
    EXPECT_EQ(Refusal(folder.path()), "gostop: the game is already running on " + path + '\n');
    Stop();
    EXPECT_EQ(Refusal(folder.path(), {"--edition", "Alder"}),
              "gostop: " + path + " holds a record of the edition Birch; give Alder a data folder of its own\n");

    Launch();
    ASSERT_TRUE(ReachesTable());
    EXPECT_EQ(UserId(), player);
}

// Permissions would not stop a test that runs as root.
TEST_F(HostileMachineTest, AnUnwritableDataFolderIsRefused) {
    EXPECT_EQ(Refusal("/proc/gostop"), "gostop: cannot write to /proc/gostop\n");
}

TEST_F(HostileMachineTest, AMissingOrDeadDisplayIsNamed) {
    // With this gone and the display variables removed by the constructor, no display is left. The
    // second half then names one that does not answer. There only the end of the output is
    // compared, as libraries may write lines of their own before it.
    environment.remove("QT_QPA_PLATFORM");
    EXPECT_THAT(Refusal(folder.path()), StartsWith("gostop: no display"));
    environment.insert("DISPLAY", ":59000");
    EXPECT_THAT(Refusal(folder.path()), EndsWith("gostop: cannot open a window on this display\n"));
}

TEST_F(HostileMachineTest, WithoutAnAudioDeviceTheBootGoesOn) {
    environment.insert("ALSOFT_DRIVERS", "none-such");
    StartGame(folder.path());
    // The boot starts its music before it turns to the cloud.
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    // The cloud file shows that the boot got past its music. waitForFinished returns true if the
    // game ends within the 50 ms, so a game that quits by itself fails the test at once.
    while (!exists(options.cloudFile) && !deadline.hasExpired())
        ASSERT_FALSE(game.waitForFinished(50));
    game.kill();
    // Waits for the killed process to end, so that its output is complete when it is read.
    game.waitForFinished();
    EXPECT_TRUE(exists(options.cloudFile));
    EXPECT_THAT(game.readAll().toStdString(), HasSubstr("the game plays without sound"));
}

// Another build's compiled templates may describe our classes as they were, so this build neither loads nor keeps them.
TEST_F(HostileMachineTest, CompiledTemplatesOfOtherBuildsAreNeitherLoadedNorKeptLong) {
    const std::filesystem::path cache = std::filesystem::path(folder.path().toStdString()) / "cache";
    const std::filesystem::path templates = cache / "gostop/qmlcache";
    for (const char* build : {"lastweek", "yesterday"})
        std::filesystem::create_directories(templates / build);
    std::ofstream(templates / "unsorted.qmlc") << "stale";
    // Set last, since creating entries in a folder renews its time. "yesterday" keeps the present
    // time and so counts as recent.
    std::filesystem::last_write_time(templates / "lastweek",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::days(7));
    environment.insert("XDG_CACHE_HOME", QString::fromStdString(cache.string()));
    environment.remove("QML_DISK_CACHE_PATH"); // this process's own
    StartGame(folder.path());
    const auto builds = [&templates] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(templates))
            names.push_back(entry.path().filename().string());
        return names;
    };
    // The folder of the build under test has a name the test cannot know, so it is found as the
    // one entry not planted above. Empty until the game has created it.
    const auto mine = [&builds] {
        const std::vector<std::string> names = builds();
        const auto found = std::ranges::find_if(names, [](const std::string& name) {
            return name != "lastweek" && name != "yesterday" && name != "unsorted.qmlc";
        });
        return found == names.end() ? std::string() : *found;
    };
    // The title's templates are compiled first of all.
    const QDeadlineTimer deadline(kPatienceMilliseconds);
    // A folder alone is not enough; it must hold something. The check for an empty name comes
    // first, as joining an empty name would give the `templates` folder itself.
    while ((mine().empty() || std::filesystem::is_empty(templates / mine())) && !deadline.hasExpired())
        ASSERT_FALSE(game.waitForFinished(50));
    game.kill();
    game.waitForFinished();

    // The week-old folder and the stray file are gone, and the recent folder of another build
    // stays. Had the game made no folder, mine() would be empty and match no entry.
    EXPECT_THAT(builds(), UnorderedElementsAre("yesterday", mine()));
}

} // namespace
